/*
 * Paints the skin's element pictures: PaintMark saves the painter, turns on antialiasing, picks a
 * painter function by the mark's look, then restores the state. Screens, dialogs and bars draw
 * backgrounds with an optional caption; buttons, lists and sliders take a down flag for the
 * pressed picture; fields, areas, art and meters draw inset panels. Sliders reuse PaintButton for
 * their knob, buttons call PaintGlyph for symbols, and map marks go to PaintMap, where the caption
 * "night" chooses the dark palette. PictureFont supplies the font for every caption.
 */
#include "mark_painter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "glyph_painter.h"
#include "map_painter.h"

namespace pavona::sample {

namespace {

// Text colour shared by the screen, dialog, bar and button captions' unpressed relatives.
const QColor kInk(232, 238, 246);
// Inset fill and edge colours shared by fields, lists, areas, art, meters and slider tracks.
const QColor kInset(7, 11, 17);
const QColor kInsetEdge(44, 55, 72);

// Two-stop gradient from the rect's top edge to its bottom edge, used for most fills here.
QLinearGradient Vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

void PaintScreen(QPainter& painter, const Mark& mark, const QColor& accent) {
  const QRectF rect = mark.rect;
  painter.fillRect(rect, Vertical(rect, QColor(27, 36, 51), QColor(6, 9, 14)));
  // A faint accent glow centred one fifth of the way along the top edge, with a radius of 0.6 of
  // the width, fading to transparent.
  QRadialGradient glow(rect.topLeft() + QPointF(rect.width() * 0.2, 0), rect.width() * 0.6);
  QColor faint = accent;
  faint.setAlpha(46);
  glow.setColorAt(0, faint);
  glow.setColorAt(1, Qt::transparent);
  painter.fillRect(rect, glow);
  // Without a caption the screen is only the gradient and glow; with one, a 56-pixel title bar
  // with a 2-pixel accent rule along its bottom is added.
  if (mark.caption.isEmpty())
    return;
  const QRectF bar(rect.left(), rect.top(), rect.width(), 56);
  painter.fillRect(bar, Vertical(bar, QColor(42, 53, 72), QColor(20, 27, 39)));
  painter.fillRect(QRectF(bar.left(), bar.bottom() - 2, bar.width(), 2), accent);
  painter.setPen(kInk);
  painter.setFont(PictureFont(22));
  painter.drawText(bar.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, mark.caption);
}

void PaintDialog(QPainter& painter, const Mark& mark, const QColor& accent) {
  // Dialogs fill the whole 800 by 480 page first, whatever the mark's rect, then draw the panel
  // over it.
  const QRectF page(0, 0, 800, 480);
  painter.fillRect(page, Vertical(page, QColor(12, 16, 23), QColor(3, 4, 7)));
  const QRectF panel = mark.rect;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 150));
  // The shadow is the panel shifted 6 right and 8 down, drawn first so the panel covers all of it
  // but the offset edge.
  painter.drawRoundedRect(panel.translated(6, 8), 16, 16);
  painter.setBrush(Vertical(panel, QColor(43, 53, 71), QColor(17, 24, 34)));
  painter.setPen(QPen(QColor(74, 88, 112), 1.5));
  painter.drawRoundedRect(panel, 14, 14);
  if (mark.caption.isEmpty())
    return;
  const QRectF title(panel.left(), panel.top(), panel.width(), 44);
  painter.setPen(QPen(accent, 2));
  painter.drawLine(title.bottomLeft() + QPointF(14, 0), title.bottomRight() - QPointF(14, 0));
  painter.setPen(kInk);
  painter.setFont(PictureFont(20));
  painter.drawText(title, Qt::AlignCenter, mark.caption);
}

void PaintBar(QPainter& painter, const Mark& mark, const QColor& accent, bool dock) {
  const QRectF rect = mark.rect;
  // Docks get an opaque gradient and a stronger top rule (alpha 160); plain bars get a translucent
  // fill (alpha 200) and a fainter rule (alpha 110).
  if (dock)
    painter.fillRect(rect, Vertical(rect, QColor(16, 21, 30), QColor(4, 6, 10)));
  else
    painter.fillRect(rect, QColor(8, 12, 18, 200));
  QColor line = accent;
  line.setAlpha(dock ? 160 : 110);
  painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1.5), line);
  if (mark.caption.isEmpty())
    return;
  painter.setPen(kInk);
  painter.setFont(PictureFont(18));
  painter.drawText(rect, Qt::AlignCenter, mark.caption);
}

void PaintButton(QPainter& painter, const Mark& mark, const QColor& accent, bool down) {
  // Inset by one pixel so the 1.2-pixel outline stays inside the mark's rect.
  const QRectF rect = QRectF(mark.rect).adjusted(1, 1, -1, -1);
  // The corner radius is a quarter of the height, capped at 12, e.g. a 64-high button gives 62 / 4
  // = 15.5, capped to 12, and a 22-high slider knob gives 20 / 4 = 5.
  const double radius = std::min(12.0, rect.height() / 4);
  painter.setRenderHint(QPainter::Antialiasing);
  if (down) {
    // The pressed look first strokes a wide translucent halo, then fills the button with an accent
    // gradient over it.
    QColor glow = accent;
    glow.setAlpha(70);
    painter.setPen(QPen(glow, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.setBrush(Vertical(rect, accent.lighter(125), accent.darker(190)));
    painter.setPen(QPen(accent.lighter(150), 1.2));
  } else {
    painter.setBrush(Vertical(rect, QColor(58, 71, 92), QColor(28, 36, 48)));
    painter.setPen(QPen(QColor(91, 107, 132), 1.2));
  }
  painter.drawRoundedRect(rect, radius, radius);
  // A soft highlight on the upper half gives the button its glassy, raised look.
  QPainterPath shine;
  // The highlight covers the top half, inset 2 pixels, with a radius one smaller so its corners
  // follow the button's.
  shine.addRoundedRect(rect.adjusted(2, 2, -2, -rect.height() / 2), radius - 1, radius - 1);
  painter.fillPath(shine, QColor(255, 255, 255, down ? 40 : 22));
  const QColor ink = down ? QColor(Qt::white) : QColor(221, 230, 242);
  // A glyph and a caption can both be set; both are drawn centred in the same rect.
  PaintGlyph(painter, mark.glyph, rect, ink);
  if (!mark.caption.isEmpty()) {
    painter.setPen(ink);
    // Caption size is a third of the mark's height clamped to 10..18, e.g. 64 gives 21, clamped to
    // 18, and 30 gives 10.
    painter.setFont(PictureFont(std::clamp(mark.rect.height() / 3, 10, 18)));
    painter.drawText(rect, Qt::AlignCenter, mark.caption);
  }
}

void PaintInset(QPainter& painter, const QRectF& rect) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInsetEdge, 1));
  painter.setBrush(Vertical(rect, kInset, QColor(14, 20, 29)));
  // Offset by half a pixel so the 1-pixel edge falls on whole pixels.
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// The first row is selected; the "down" picture shows it pressed.
void PaintList(QPainter& painter, const Mark& mark, const QColor& accent, bool down) {
  const QRectF rect = mark.rect;
  PaintInset(painter, rect);
  painter.save();
  // Clipped 2 pixels in so rows and separators stay inside the rounded inset.
  painter.setClipRect(rect.adjusted(2, 2, -2, -2));
  const double row = 30;
  QColor selected = accent;
  selected.setAlpha(down ? 170 : 70);
  // The highlight stops 14 pixels short of the right edge, leaving the strip where the scroll
  // thumb is drawn at right - 8.
  painter.fillRect(QRectF(rect.left() + 3, rect.top() + 3, rect.width() - 14, row - 2), selected);
  painter.setPen(QColor(27, 37, 51));
  for (double y = rect.top() + row; y < rect.bottom(); y += row)
    painter.drawLine(QPointF(rect.left() + 6, y), QPointF(rect.right() - 12, y));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 74, 96));
  // A fixed thumb, 4 wide and 35% of the list's height.
  painter.drawRoundedRect(QRectF(rect.right() - 8, rect.top() + 6, 4, rect.height() * 0.35), 2, 2);
  painter.restore();
}

void PaintArea(QPainter& painter, const Mark& mark, const QColor& accent) {
  const QRectF rect = mark.rect;
  PaintInset(painter, rect);
  painter.save();
  painter.setClipRect(rect.adjusted(2, 2, -2, -2));
  painter.setPen(QColor(20, 28, 40));
  // 24-pixel grid lines, then a wave sampled every 4 pixels.
  for (double x = rect.left() + 24; x < rect.right(); x += 24)
    painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
  for (double y = rect.top() + 24; y < rect.bottom(); y += 24)
    painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
  // A faint waveform, so that video and visualisation areas do not look empty.
  QPainterPath wave;
  const double middle = rect.center().y();
  wave.moveTo(rect.left(), middle);
  for (double x = rect.left(); x <= rect.right(); x += 4) {
    // t runs 0 to 1 across the width; the product of the two sines keeps the swing within 0.22 of
    // the height on either side of the middle.
    const double t = (x - rect.left()) / rect.width();
    wave.lineTo(x, middle + std::sin(t * 18.0) * std::sin(t * 3.1) * rect.height() * 0.22);
  }
  QColor line = accent;
  line.setAlpha(120);
  painter.setPen(QPen(line, 2));
  painter.drawPath(wave);
  painter.restore();
}

void PaintArt(QPainter& painter, const Mark& mark) {
  const QRectF rect = mark.rect;
  PaintInset(painter, rect);
  // One column per whole 110 pixels, at least one; e.g. 640 wide gives 5 columns and a cell of
  // (640 - 12) / 5 = 125.6.
  const int columns = std::max(1, static_cast<int>(rect.width() / 110));
  const double cell = (rect.width() - 12) / columns;
  int n = 0;
  // Rows continue while at least half a cell remains; the last cover is shortened to the space
  // left and skipped under 8 pixels.
  for (double y = rect.top() + 6; y + cell * 0.5 < rect.bottom(); y += cell)
    for (int column = 0; column < columns; ++column, ++n) {
      const QRectF cover(rect.left() + 6 + column * cell + 4, y + 4, cell - 8,
                         std::min(cell - 8, rect.bottom() - y - 10));
      if (cover.height() < 8)
        continue;
      // Stepping the hue by 47 degrees gives neighbouring covers clearly different colours.
      const QColor hue = QColor::fromHsv((n * 47) % 360, 120, 150);
      painter.fillRect(cover, Vertical(cover, hue.lighter(120), hue.darker(200)));
    }
}

void PaintSlider(QPainter& painter, const Mark& mark, const QColor& accent, bool down) {
  const QRectF rect = mark.rect;
  // Square or taller marks are vertical; wider ones are horizontal.
  const bool vertical = rect.height() >= rect.width();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = vertical
                           ? QRectF(rect.center().x() - 4, rect.top() + 8, 8, rect.height() - 16)
                           : QRectF(rect.left() + 8, rect.center().y() - 4, rect.width() - 16, 8);
  painter.setPen(QPen(kInsetEdge, 1));
  painter.setBrush(kInset);
  painter.drawRoundedRect(track, 4, 4);
  // Every slider picture shows the same 60% fill, from the bottom when vertical and from the left
  // when horizontal.
  const double level = 0.6;
  const QRectF filled =
      vertical ? QRectF(track.left(), track.bottom() - track.height() * level, track.width(),
                        track.height() * level)
               : QRectF(track.left(), track.top(), track.width() * level, track.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(accent);
  painter.drawRoundedRect(filled, 4, 4);
  const QPointF at = vertical ? QPointF(rect.center().x(), filled.top())
                              : QPointF(filled.right(), rect.center().y());
  // Vertical knobs are 22 high and 8 narrower than the slider, capped at 48, e.g. 60 wide gives 48
  // and 50 wide gives 42; horizontal knobs are 22 wide and at most 34 high.
  const QSizeF knob = vertical ? QSizeF(std::min(rect.width() - 8, 48.0), 22)
                               : QSizeF(22, std::min(rect.height() - 4, 34.0));
  // The knob is a plain button mark centred on the end of the fill, drawn by PaintButton with the
  // same down flag so it also shows pressed.
  Mark knobMark{Look::Button,
                QRectF(at - QPointF(knob.width() / 2, knob.height() / 2), knob).toRect()};
  PaintButton(painter, knobMark, accent, down);
}

void PaintMeter(QPainter& painter, const Mark& mark) {
  const QRectF rect = mark.rect;
  const bool vertical = rect.height() >= rect.width();
  PaintInset(painter, rect);
  const double length = vertical ? rect.height() - 8 : rect.width() - 8;
  // Segments sit 8 pixels apart, 6 lit and 2 gap; a 268-high meter has (268 - 8) / 8 = 32
  // segments.
  const int segments = static_cast<int>(length / 8);
  for (int i = 0; i < segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    // Green below 60% of the length, yellow below 85%, red above.
    QColor colour = t < 0.6    ? QColor(70, 210, 110)
                    : t < 0.85 ? QColor(240, 200, 60)
                               : QColor(235, 70, 60);
    // Segments past 68% are darkened, so the picture shows the meter lit to about two thirds.
    if (t > 0.68)
      colour = colour.darker(330);
    // Vertical meters count up from the bottom, horizontal ones from the left.
    const QRectF segment =
        vertical
            ? QRectF(rect.left() + 5, rect.bottom() - 4 - (i + 1) * 8 + 2, rect.width() - 10, 6)
            : QRectF(rect.left() + 4 + i * 8, rect.top() + 5, 6, rect.height() - 10);
    painter.fillRect(segment, colour);
  }
}

}  // namespace

QFont PictureFont(int pixelSize, bool bold) {
  // Every picture caption uses this family; the size is set in pixels rather than points.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void PaintMark(QPainter& painter, const Mark& mark, const QColor& accent, bool down) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (mark.look) {
    case Look::Screen:
      PaintScreen(painter, mark, accent);
      break;
    case Look::Dialog:
      PaintDialog(painter, mark, accent);
      break;
    case Look::Dock:
      PaintBar(painter, mark, accent, true);
      break;
    case Look::Bar:
      PaintBar(painter, mark, accent, false);
      break;
    case Look::Button:
      PaintButton(painter, mark, accent, down);
      break;
    case Look::Field:
      // Fields draw only the inset panel, with no text.
      PaintInset(painter, mark.rect);
      break;
    case Look::List:
      PaintList(painter, mark, accent, down);
      break;
    case Look::Area:
      PaintArea(painter, mark, accent);
      break;
    case Look::Art:
      PaintArt(painter, mark);
      break;
    case Look::Map:
      // The map draws no caption; the text "night" selects the dark palette.
      PaintMap(painter, mark.rect, mark.caption == QLatin1String("night"), accent);
      break;
    case Look::Slider:
      PaintSlider(painter, mark, accent, down);
      break;
    case Look::Meter:
      PaintMeter(painter, mark);
      break;
  }
  painter.restore();
}

}  // namespace pavona::sample
