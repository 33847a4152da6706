/*
 * Paints a stylised street map: land fill, random parks, a river, a rotated street grid with two
 * highways, a route along the streets and a car marker at its start. A random generator seeded
 * from the rectangle's width and height places the parks, so the same rect gives the same picture.
 * Palette picks one of two colour sets by the night flag. All drawing is clipped to rect, and
 * painter state is restored before returning.
 */
#include "map_painter.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>

namespace pavona::sample {

namespace {

// Seven colours, in the order Palette lists them.
struct MapColours {
  QColor land, park, water, street, streetEdge, highway, route;
};

MapColours Palette(bool night) {
  if (night)
    return {QColor(28, 36, 51), QColor(31, 58, 44),   QColor(18, 48, 79),  QColor(70, 83, 106),
            QColor(40, 48, 62), QColor(122, 106, 58), QColor(77, 163, 255)};
  return {QColor(217, 212, 197), QColor(183, 211, 160), QColor(168, 200, 232),
          QColor(255, 255, 255), QColor(176, 170, 158), QColor(245, 215, 110),
          QColor(61, 139, 255)};
}

}  // namespace

void PaintMap(QPainter& painter, const QRect& rect, bool night, const QColor& accent) {
  const MapColours colours = Palette(night);
  // The seed comes from the size only: e.g. 760 by 320 gives 760 * 7919 + 320 * 31 = 6028360, and
  // moving the rect leaves the layout unchanged.
  QRandomGenerator random(static_cast<quint32>(rect.width() * 7919 + rect.height() * 31));
  painter.save();
  painter.setClipRect(rect);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect, colours.land);

  // Parks, then a river across the map.
  for (int i = 0; i < 5; ++i) {
    // bounded(n) returns 0 to n - 1, so each park starts inside the rect and measures 40 to 129 by
    // 30 to 99; any part past the edge is cut by the clip.
    const QRectF park(rect.left() + random.bounded(rect.width()),
                      rect.top() + random.bounded(rect.height()), 40 + random.bounded(90),
                      30 + random.bounded(70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.park);
    painter.drawRoundedRect(park, 10, 10);
  }
  QPainterPath river;
  // The river starts 20 pixels left of the rect and ends 20 past the right edge, so its round caps
  // fall outside the clip.
  river.moveTo(rect.left() - 20, rect.top() + rect.height() * 0.72);
  river.cubicTo(rect.left() + rect.width() * 0.3, rect.top() + rect.height() * 0.55,
                rect.left() + rect.width() * 0.6, rect.top() + rect.height() * 0.95,
                rect.right() + 20, rect.top() + rect.height() * 0.78);
  painter.strokePath(river, QPen(colours.water, 26, Qt::SolidLine, Qt::RoundCap));

  // A street grid, turned a little, with two highways.
  painter.save();
  painter.translate(rect.center());
  painter.rotate(12);
  // Streets run at multiples of kBlock across and half a block off those down.
  constexpr int kBlock = 46;
  // reach is the larger side in whole blocks plus one block, e.g. 760 / 46 = 16 and (16 + 1) * 46
  // = 782, well beyond the roughly 412-pixel half-diagonal of a 760 by 320 rect, so the rotated
  // grid still reaches the corners.
  const int reach = (std::max(rect.width(), rect.height()) / kBlock + 1) * kBlock;
  for (int pass = 0; pass < 2; ++pass) {
    // The wider edge colour is drawn in the first pass and the street colour over it in the
    // second, leaving a 1.5-pixel outline on each side of every street.
    const QPen pen = pass == 0 ? QPen(colours.streetEdge, 9) : QPen(colours.street, 6);
    painter.setPen(pen);
    for (int offset = -reach; offset <= reach; offset += kBlock) {
      painter.drawLine(QPointF(offset, -reach), QPointF(offset, reach));
      painter.drawLine(QPointF(-reach, offset + kBlock / 2), QPointF(reach, offset + kBlock / 2));
    }
  }
  painter.setPen(QPen(colours.streetEdge, 15));
  // Highways lie on grid streets: y -69 is the horizontal street at offset -92 + 23, and x 92 is
  // the vertical street two blocks right; each is drawn wide in the edge colour, then narrower in
  // the highway colour.
  painter.drawLine(QPointF(-reach, -69), QPointF(reach, -69));
  painter.drawLine(QPointF(92, -reach), QPointF(92, reach));
  painter.setPen(QPen(colours.highway, 11));
  painter.drawLine(QPointF(-reach, -69), QPointF(reach, -69));
  painter.drawLine(QPointF(92, -reach), QPointF(92, reach));

  // The route along the streets, and the car's position at its start.
  QPainterPath route;
  // The route turns only at grid crossings: x -138 is three blocks left and y 161 is the
  // horizontal street at offset 138 + 23, so it follows streets to the highway crossing and then
  // runs up the x 92 highway.
  route.moveTo(-138, 161);
  route.lineTo(-138, -69);
  route.lineTo(92, -69);
  route.lineTo(92, -reach);
  painter.setPen(QPen(colours.route, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(route);
  // The car polygon is built around its own origin, so moving the origin to the route's start
  // places it there, still in the rotated frame.
  painter.translate(-138, 161);
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(accent);
  painter.drawPolygon(
      QPolygonF({QPointF(0, -20), QPointF(14, 16), QPointF(0, 8), QPointF(-14, 16)}));
  painter.restore();

  // A thin frame keeps the map apart from the panels around it.
  painter.setPen(QPen(QColor(0, 0, 0, 120), 2));
  painter.setBrush(Qt::NoBrush);
  // Inset by one pixel so the 2-pixel frame stays inside the clip.
  painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace pavona::sample
