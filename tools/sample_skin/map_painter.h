// A street map with a planned route, for the navigation pictures.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace pavona::sample {

// night: the dark palette of the secondary display. The map is the same for the same rect.
void PaintMap(QPainter& painter, const QRect& rect, bool night, const QColor& accent);

}  // namespace pavona::sample
