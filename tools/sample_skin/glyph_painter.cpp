/*
 * Draws the button symbols: PaintGlyph sets up a 100-unit coordinate box centred on the target
 * rectangle, then builds the chosen glyph from filled polygons, rounded rectangles or stroked
 * lines. Triangle and Chevron make the shapes that several glyphs share, in that same box. The
 * painter's state is saved on entry and restored at the end, so the transform, pen and brush set
 * here stay local to each call.
 */
#include "glyph_painter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace pavona::sample {

namespace {

// Glyphs are drawn in a 100 x 100 box centred on the origin.
QPolygonF Triangle(double left, double right, bool pointRight) {
  // The tip is at y 0 and the base spans y -32 to 32; pointRight picks which of left and right
  // holds the tip, e.g. Triangle(-26, 34, true) has its base at x -26 and its tip at 34.
  const double tip = pointRight ? right : left;
  const double base = pointRight ? left : right;
  return QPolygonF({QPointF(base, -32), QPointF(tip, 0), QPointF(base, 32)});
}

QPolygonF Chevron(double angle) {
  // Rotates an upward caret about the origin; since y grows downward, 90 degrees turns it to point
  // right and 180 to point down.
  QTransform turn;
  turn.rotate(angle);
  return turn.map(QPolygonF({QPointF(-30, 16), QPointF(0, -18), QPointF(30, 16)}));
}

}  // namespace

void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour) {
  // None draws nothing and returns before any painter state is saved.
  if (glyph == Glyph::None)
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.center());
  // The 100-unit box is scaled to 62% of the smaller side, e.g. an 80 by 90 box gives 80 / 100 *
  // 0.62 = 0.496, so the glyph box is about 50 pixels across.
  const double scale = std::min(box.width(), box.height()) / 100.0 * 0.62;
  painter.scale(scale, scale);
  // Filled shapes use the brush with no outline; the cases that draw lines set the rounded 12-unit
  // stroke pen instead.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const QPen stroke(colour, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (glyph) {
    case Glyph::Play:
      painter.drawPolygon(Triangle(-26, 34, true));
      break;
    case Glyph::Pause:
      painter.drawRoundedRect(QRectF(-30, -32, 20, 64), 4, 4);
      painter.drawRoundedRect(QRectF(10, -32, 20, 64), 4, 4);
      break;
    case Glyph::Stop:
      painter.drawRoundedRect(QRectF(-30, -30, 60, 60), 6, 6);
      break;
    case Glyph::Previous:
      // A bar at the far left, then two left-pointing triangles that meet at x 4.
      painter.drawRect(QRectF(-42, -32, 10, 64));
      painter.drawPolygon(Triangle(-32, 4, false));
      painter.drawPolygon(Triangle(4, 40, false));
      break;
    case Glyph::Next:
      painter.drawPolygon(Triangle(-40, -4, true));
      painter.drawPolygon(Triangle(-4, 32, true));
      painter.drawRect(QRectF(32, -32, 10, 64));
      break;
    case Glyph::Rewind:
      painter.drawPolygon(Triangle(-40, 0, false));
      painter.drawPolygon(Triangle(0, 40, false));
      break;
    case Glyph::Forward:
      painter.drawPolygon(Triangle(-40, 0, true));
      painter.drawPolygon(Triangle(0, 40, true));
      break;
    case Glyph::Up:
    case Glyph::Down:
    case Glyph::Left:
    case Glyph::Right: {
      // Maps each arrow direction to a rotation of the upward chevron.
      const double angle = glyph == Glyph::Up      ? 0
                           : glyph == Glyph::Right ? 90
                           : glyph == Glyph::Down  ? 180
                                                   : 270;
      painter.setPen(stroke);
      // Chevrons are open polylines, so the fill brush is cleared.
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(Chevron(angle));
      break;
    }
    case Glyph::Plus:
      painter.setPen(stroke);
      painter.drawLine(QPointF(-30, 0), QPointF(30, 0));
      painter.drawLine(QPointF(0, -30), QPointF(0, 30));
      break;
    case Glyph::Minus:
      painter.setPen(stroke);
      painter.drawLine(QPointF(-30, 0), QPointF(30, 0));
      break;
    case Glyph::Eject:
      painter.drawPolygon(QPolygonF({QPointF(-34, 8), QPointF(0, -32), QPointF(34, 8)}));
      painter.drawRect(QRectF(-34, 18, 68, 12));
      break;
    case Glyph::Call:
    case Glyph::HangUp: {
      // HangUp is the call handset turned by 135 degrees.
      if (glyph == Glyph::HangUp)
        painter.rotate(135);
      // A handset: the curved grip with the ear and mouth pieces as round ends.
      const QColor tint = glyph == Glyph::Call ? QColor(90, 220, 120) : QColor(240, 80, 70);
      QPainterPath grip;
      grip.moveTo(-30, -26);
      grip.cubicTo(-28, 8, -8, 28, 26, 30);
      painter.setBrush(Qt::NoBrush);
      // Call and HangUp ignore colour: the grip is stroked in their own green or red tint, and the
      // 28-wide round pen then draws each end as a 28-unit dot.
      painter.setPen(QPen(tint, 14, Qt::SolidLine, Qt::RoundCap));
      painter.drawPath(grip);
      painter.setPen(QPen(tint, 28, Qt::SolidLine, Qt::RoundCap));
      painter.drawPoint(QPointF(-30, -26));
      painter.drawPoint(QPointF(26, 30));
      break;
    }
    case Glyph::Backspace:
      painter.drawPolygon(QPolygonF({QPointF(-40, 0), QPointF(-18, -28), QPointF(40, -28),
                                     QPointF(40, 28), QPointF(-18, 28)}));
      // The cross is drawn in a fixed dark colour over the filled shape, so it reads as cut out.
      painter.setPen(QPen(QColor(20, 26, 36), 8, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(0, -12), QPointF(24, 12));
      painter.drawLine(QPointF(0, 12), QPointF(24, -12));
      break;
    case Glyph::Home:
      painter.drawPolygon(QPolygonF({QPointF(-38, -2), QPointF(0, -36), QPointF(38, -2)}));
      painter.drawRect(QRectF(-26, -4, 52, 36));
      // The door uses the same dark colour over the filled house.
      painter.setBrush(QColor(20, 26, 36));
      painter.drawRect(QRectF(-8, 10, 16, 22));
      break;
    case Glyph::None:
      break;
  }
  painter.restore();
}

}  // namespace pavona::sample
