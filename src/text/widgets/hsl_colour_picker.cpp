/*
 * Draws and drives a hue strip beside a saturation and lightness field. Widget pixels map to HSL
 * levels through Scale and back through Position, so the markers sit where a click would have
 * chosen their values. A press on the field, or on the strip and its arrow margins, sets
 * dragging_; each press and later move goes through chooseAt, which recomputes the colour,
 * repaints and emits colourChosen, while setColour changes the selection without a signal. The
 * field picture is cached per hue and rebuilt when the field's size changes; the hue strip is
 * rebuilt only on a size change.
 */
#include "text/widgets/hsl_colour_picker.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "text/colour_hints.h"

namespace pavona {

namespace {

constexpr int kHueWidth = 20;
constexpr int kArrow = 6;  // room for the hue arrows either side of the strip
// The space between the field and the strip includes the room for the left arrows.
constexpr int kGap = 4 + kArrow;
constexpr int kMargin = 5;  // keeps the markers whole at the edges
constexpr int kMaxHue = 359;
constexpr int kMaxLevel = 255;

// value in [0, span - 1] mapped onto [0, top], rounded.
int Scale(int value, int span, int top) {
  if (span <= 1)
    return 0;
  // Clamping makes a drag past an edge give 0 or top; adding (span - 1) / 2 rounds to nearest. For
  // example, span 101 and top 255 with value 50 give (12750 + 50) / 100 = 128.
  return (std::clamp(value, 0, span - 1) * top + (span - 1) / 2) / (span - 1);
}

// The inverse of Scale: the position in [0, span - 1] of level in [0, top].
int Position(int level, int span, int top) {
  // This rounds the other way. Level 128 in span 101 with top 255 gives (12800 + 127) / 255 = 50,
  // back at the pixel Scale took it from.
  return span <= 1 ? 0 : (level * (span - 1) + top / 2) / top;
}

}  // namespace

HslColourPicker::HslColourPicker(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

QRect HslColourPicker::fieldRect() const {
  // The field takes the width left after the left margin, the gap, the strip and its right arrows;
  // max(1, ...) keeps both sides positive on a tiny widget.
  return QRect(kMargin, kMargin, std::max(1, width() - kMargin - kGap - kHueWidth - kArrow),
               std::max(1, height() - 2 * kMargin));
}

QRect HslColourPicker::hueRect() const {
  const QRect field = fieldRect();
  return QRect(field.right() + 1 + kGap, field.top(), kHueWidth, field.height());
}

void HslColourPicker::setColour(const QColor& colour) {
  // The colour is reduced to plain RGB so it compares equal with the colours chooseAt produces.
  const QColor plain(colour.rgb());
  if (plain == colour_)
    return;  // keeps the place the user chose it at
  colour_ = plain;
  // hslHue() is -1 for a grey; skipping it keeps the field and the arrows on the last hue instead
  // of jumping to hue 0.
  if (plain.hslHue() >= 0)
    hue_ = plain.hslHue();
  saturation_ = plain.hslSaturation();
  lightness_ = plain.lightness();
  update();
}

int HslColourPicker::hueAt(int y) const {
  return Scale(y - hueRect().top(), hueRect().height(), kMaxHue);
}

int HslColourPicker::saturationAt(int x) const {
  return Scale(x - fieldRect().left(), fieldRect().width(), kMaxLevel);
}

int HslColourPicker::lightnessAt(int y) const {
  // Lightness runs from 255 in the top row down to 0 in the bottom row.
  return kMaxLevel - Scale(y - fieldRect().top(), fieldRect().height(), kMaxLevel);
}

QColor HslColourPicker::fieldColourAt(const QPoint& point) const {
  return QColor(QColor::fromHsl(hue_, saturationAt(point.x()), lightnessAt(point.y())).rgb());
}

const QImage& HslColourPicker::fieldImage(int hue) {
  const QSize size = fieldRect().size();
  // A cached picture of another size is ignored and rebuilt; the insert below replaces the old
  // entry under the same hue.
  if (QImage* cached = fieldImages_.object(hue); cached && cached->size() == size)
    return *cached;
  auto* image = new QImage(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    const int lightness = kMaxLevel - Scale(y, size.height(), kMaxLevel);
    for (int x = 0; x < size.width(); ++x)
      line[x] = QColor::fromHsl(hue, Scale(x, size.width(), kMaxLevel), lightness).rgb();
  }
  ++fieldImagesMade_;
  // The cache takes ownership of the image and holds up to 16 hues at the default cost of 1 each.
  fieldImages_.insert(hue, image);
  return *image;
}

void HslColourPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect field = fieldRect();
  painter.drawImage(field.topLeft(), fieldImage(hue_));

  const QRect strip = hueRect();
  // The strip depends only on its size; each row is one hue at saturation 255 and lightness 128.
  if (hueStrip_.size() != strip.size()) {
    hueStrip_ = QImage(strip.size(), QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(hueStrip_.scanLine(y)), strip.width(),
                  QColor::fromHsl(Scale(y, strip.height(), kMaxHue), 255, 128).rgb());
  }
  painter.drawImage(strip.topLeft(), hueStrip_);

  painter.setRenderHint(QPainter::Antialiasing);
  // A ring at the selected saturation and lightness, dark on light colours and light on dark.
  const QPointF spot(
      field.left() + Position(saturation_, field.width(), kMaxLevel) + 0.5,
      field.top() + Position(kMaxLevel - lightness_, field.height(), kMaxLevel) + 0.5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(lightness_ > 150 ? Qt::black : Qt::white, 1.5));
  painter.drawEllipse(spot, 5, 5);

  // Two small arrows either side of the strip at the selected hue.
  const qreal y = strip.top() + Position(hue_, strip.height(), kMaxHue) + 0.5;
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::black);
  const qreal l = strip.left();
  const qreal r = strip.right() + 1;
  // Each arrow points inward, with its tip two pixels inside the strip edge and its back in the
  // kArrow room beside the strip.
  painter.drawPolygon(QPolygonF({QPointF(l - 5, y - 4), QPointF(l + 2, y), QPointF(l - 5, y + 4)}));
  painter.drawPolygon(QPolygonF({QPointF(r + 5, y - 4), QPointF(r - 2, y), QPointF(r + 5, y + 4)}));

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(palette().color(QPalette::Mid));
  // The -1 adjustments keep the one-pixel outlines inside their rectangles.
  painter.drawRect(field.adjusted(0, 0, -1, -1));
  painter.drawRect(strip.adjusted(0, 0, -1, -1));
}

void HslColourPicker::chooseAt(Part part, const QPoint& point) {
  if (part == Part::Hue) {
    hue_ = hueAt(point.y());
  } else {
    saturation_ = saturationAt(point.x());
    lightness_ = lightnessAt(point.y());
  }
  // The colour is built from the stored levels, so a grey chosen in the field still leaves hue_ at
  // the strip's hue.
  colour_ = QColor(QColor::fromHsl(hue_, saturation_, lightness_).rgb());
  update();
  emit colourChosen(colour_);
}

void HslColourPicker::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  const QPoint point = event->position().toPoint();
  // The strip also counts as hit across its arrow margins; a press anywhere else starts no drag.
  if (fieldRect().contains(point))
    dragging_ = Part::Field;
  else if (hueRect().adjusted(-kArrow, 0, kArrow, 0).contains(point))
    dragging_ = Part::Hue;
  else
    return;
  chooseAt(dragging_, point);
}

void HslColourPicker::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking delivers moves with no button pressed too, so only a drag started by a press
  // chooses; points past the part clamp to its edge through Scale.
  if (dragging_ != Part::None)
    chooseAt(dragging_, event->position().toPoint());
}

void HslColourPicker::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    dragging_ = Part::None;
}

bool HslColourPicker::event(QEvent* event) {
  // On the strip the tooltip names the hue, and on the field it names the colour under the
  // pointer; returning true keeps the default tooltip handling out.
  if (event->type() != QEvent::ToolTip)
    return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QPoint point = help->pos();
  if (hueRect().contains(point))
    QToolTip::showText(help->globalPos(), HueHint(hueAt(point.y())), this);
  else if (fieldRect().contains(point))
    QToolTip::showText(help->globalPos(), SaturationLightnessHint(fieldColourAt(point)), this);
  else
    QToolTip::hideText();
  return true;
}

}  // namespace pavona
