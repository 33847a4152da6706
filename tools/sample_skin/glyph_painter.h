// The symbols drawn on buttons that have no text: transport, arrows, call keys...
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "skin_model.h"

namespace pavona::sample {

// Draws glyph centred in box, sized to the smaller side of box.
void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour);

}  // namespace pavona::sample
