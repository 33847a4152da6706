// Drawing one mark of a page picture in the sample skin's look: dark gradients, rounded
// buttons, inset fields. The "down" pictures draw buttons lit in the page's accent colour.
#pragma once

#include <QColor>
#include <QPainter>

#include "skin_model.h"

namespace pavona::sample {

void PaintMark(QPainter& painter, const Mark& mark, const QColor& accent, bool down);

// The font the pictures write their headings with, at a pixel size.
QFont PictureFont(int pixelSize, bool bold = true);

}  // namespace pavona::sample
