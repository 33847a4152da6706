/*
 * Paints the pictures that are not pages: the launcher icons, the phone status icons and the logo,
 * each on a transparent image of its picture size. The file name chooses the drawing.
 * PaintMainIcon puts a name-chosen symbol over a badge coloured by the same name. PaintStatusIcon
 * picks the signal, battery or headset drawing. Coordinates are fixed pixel positions laid out for
 * those sizes.
 */
#include "small_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "glyph_painter.h"
#include "mark_painter.h"
#include "picture_sizes.h"

namespace pavona::sample {

namespace {

QImage Transparent(const QSize& size) {
  // Premultiplied ARGB filled transparent keeps everything outside the drawing see-through, so the
  // icons sit over any background.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The symbol of each icon, drawn white in a 64 x 64 box.
void PaintIconSymbol(QPainter& painter, const QString& name) {
  const QColor ink(Qt::white);
  painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  if (name == QLatin1String("media.png")) {
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(24, 43), 7, 5.5);
    painter.drawEllipse(QPointF(42, 39), 7, 5.5);
    painter.drawLine(QPointF(30, 43), QPointF(30, 18));
    painter.drawLine(QPointF(48, 39), QPointF(48, 14));
    painter.drawLine(QPointF(30, 18), QPointF(48, 14));
  } else if (name == QLatin1String("radio.png")) {
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(32, 36), 4, 4);
    painter.setBrush(Qt::NoBrush);
    // This draws three arcs, with radii 10, 16 and 22. Qt angles are in sixteenths of a degree, so
    // each arc starts at 40 degrees and spans 100.
    for (int r = 10; r <= 22; r += 6) {
      painter.drawArc(QRectF(32 - r, 36 - r, 2 * r, 2 * r), 40 * 16, 100 * 16);
    }
    painter.drawLine(QPointF(32, 40), QPointF(32, 52));
  } else if (name == QLatin1String("xm.png")) {
    // The letters use the bold picture font at 24 pixels, centred in the whole box.
    painter.setFont(PictureFont(24));
    painter.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("XM"));
  } else if (name == QLatin1String("gps.png")) {
    QPainterPath pin;
    pin.moveTo(32, 54);
    pin.cubicTo(18, 38, 16, 32, 16, 26);
    pin.arcTo(QRectF(16, 10, 32, 32), 180, -180);
    pin.cubicTo(48, 32, 46, 38, 32, 54);
    painter.setBrush(ink);
    painter.drawPath(pin);
    painter.setBrush(QColor(30, 120, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(32, 26), 6, 6);
  } else if (name == QLatin1String("phone.png")) {
    PaintGlyph(painter, Glyph::Call, QRectF(4, 4, 56, 56), ink);
  } else {
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(32, 32), 20, 20);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(32, 32), 6, 6);
  }
}

QColor IconColour(const QString& name) {
  if (name == QLatin1String("media.png"))
    return QColor(0, 170, 150);
  if (name == QLatin1String("radio.png"))
    return QColor(230, 150, 40);
  if (name == QLatin1String("xm.png"))
    return QColor(60, 110, 230);
  if (name == QLatin1String("gps.png"))
    return QColor(70, 170, 70);
  if (name == QLatin1String("phone.png"))
    return QColor(40, 150, 200);
  // Names without a colour of their own fall back to this one, matching the fallback symbol.
  return QColor(140, 90, 220);
}

}  // namespace

QImage PaintMainIcon(const QString& name) {
  QImage image = Transparent(kMainIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF badge(2, 2, kMainIconSize.width() - 4, kMainIconSize.height() - 4);
  QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
  // The badge is lighter at the top and darker at the bottom, both derived from the same base
  // colour.
  fill.setColorAt(0, IconColour(name).lighter(135));
  fill.setColorAt(1, IconColour(name).darker(160));
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
  painter.drawRoundedRect(badge, 14, 14);
  // At the 64 x 64 size the scale is 1; a different icon size would stretch the symbol drawing to
  // fit.
  painter.scale(kMainIconSize.width() / 64.0, kMainIconSize.height() / 64.0);
  PaintIconSymbol(painter, name);
  return image;
}

QImage PaintStatusIcon(const QString& name) {
  const QColor ink(225, 235, 245);
  if (name == QLatin1String("signal5.png")) {
    QImage image = Transparent(kSignalSize);
    QPainter painter(&image);
    for (int bar = 0; bar < 5; ++bar) {
      // Bar heights run 6, 11, 16, 21 and 26 at x 2, 8, 14, 20 and 26. All bars stand on y 26, so
      // the last one reaches y 0.
      const int height = 6 + bar * 5;
      painter.fillRect(QRect(2 + bar * 6, kSignalSize.height() - 2 - height, 4, height), ink);
    }
    return image;
  }
  if (name == QLatin1String("battery4.png")) {
    QImage image = Transparent(kBatterySize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2));
    painter.drawRoundedRect(QRectF(2, 6, 32, 16), 3, 3);
    painter.fillRect(QRectF(34, 11, 4, 6), ink);
    for (int cell = 0; cell < 4; ++cell)
      painter.fillRect(QRectF(5 + cell * 7.2, 9, 5.6, 10), QColor(90, 220, 120));
    return image;
  }
  // Any name other than the two above draws the headset.
  QImage image = Transparent(kHeadsetSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(4, 3, 20, 22), 0, 180 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawRoundedRect(QRectF(2, 13, 7, 12), 2, 2);
  painter.drawRoundedRect(QRectF(19, 13, 7, 12), 2, 2);
  return image;
}

QImage PaintLogo() {
  QImage image = Transparent(kLogoSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath swoosh;
  swoosh.moveTo(4, 36);
  swoosh.cubicTo(40, 44, 110, 40, 156, 22);
  painter.setPen(QPen(QColor(64, 160, 255), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(swoosh);
  QFont font = PictureFont(30);
  font.setItalic(true);
  QPainterPath word;
  // The word becomes a path so it can be filled with the gradient and outlined in one draw.
  word.addText(QPointF(8, 31), font, QStringLiteral("Pavona"));
  QLinearGradient fill(0, 4, 0, 34);
  fill.setColorAt(0, QColor(255, 255, 255));
  fill.setColorAt(1, QColor(150, 190, 230));
  painter.setPen(QPen(QColor(10, 20, 40, 180), 1));
  painter.setBrush(fill);
  painter.drawPath(word);
  return image;
}

}  // namespace pavona::sample
