#include "text/widgets/colour_swatch.h"

#include <QPainter>

namespace pavona {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::setColour(const QColor& colour) {
  if (colour == colour_)
    return;
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(frame, colour_);
  // A dark outer and a light inner edge keep the swatch distinct on any background.
  painter.setPen(palette().color(QPalette::Shadow));
  painter.drawRect(frame);
  painter.setPen(QColor(255, 255, 255, 140));
  painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

}  // namespace pavona
