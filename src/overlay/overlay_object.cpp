#include "overlay/overlay_object.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "overlay/label_layout_cache.h"
#include "overlay/label_text.h"

namespace pavona {

namespace {

// A label without text in the canvas font is as high as that font and has no width. Measured
// once: every label starts so.
QSize EmptyCanvasLabelSize() {
  static const QSize size(0, QFontMetrics(CanvasFont()).height());
  return size;
}

}  // namespace

OverlayObject::OverlayObject(ObjectKind kind, OverlayObject* owner, std::uint64_t id)
    : kind_(kind), owner_(owner), id_(id), font_(CanvasFont()) {
  if (isLabel())
    bounds.setSize(EmptyCanvasLabelSize());
}

OverlayObject::SizingHold::SizingHold(OverlayObject& label) : label_(label) {
  ++label_.sizingHolds_;
}

OverlayObject::SizingHold::~SizingHold() {
  if (--label_.sizingHolds_ == 0 && label_.sizingDue_)
    label_.fitLabelToText();
}

bool OverlayObject::isShown() const {
  for (const OverlayObject* object = this; object; object = object->owner_)
    if (object->hidden)
      return false;
  return visible;
}

OverlayObject* OverlayObject::findOwned(const QString& objectName) const {
  for (const auto& child : owned_)
    if (child->name == objectName)
      return child.get();
  return nullptr;
}

OverlayObject* OverlayObject::companion(const QString& suffix) const {
  // Compared in place: a drag of many objects asks for companions at every step, and joining
  // the name and the suffix would make a string each time.
  const qsizetype length = name.size() + suffix.size();
  for (const auto& child : owned_) {
    const QString& childName = child->name;
    if (childName.size() == length && childName.startsWith(name) && childName.endsWith(suffix))
      return child.get();
  }
  return nullptr;
}

void OverlayObject::setText(const QString& text) {
  text_ = text;
  if (isLabel())
    fitLabelToText();
}

void OverlayObject::setFont(const QFont& font) {
  font_ = layouts_ ? layouts_->SharedFont(font) : font;
  if (isLabel())
    fitLabelToText();
}

void OverlayObject::setPicture(const QImage& picture) {
  picture_ = picture;
  bounds.setSize(picture.size());
}

void OverlayObject::fitLabelToText() {
  sizingDue_ = sizingHolds_ > 0;
  if (sizingDue_) {
    textLayout_.reset();  // no longer the text and font the label has
    return;
  }
  const QString shown = ShownLabelText(text_);
  textLayout_ = layouts_ ? layouts_->Find(shown, font_) : LabelLayout::Make(shown, font_);
  const QFontMetrics metrics(font_);
  const int width = textLayout_ ? textLayout_->width() : metrics.horizontalAdvance(shown);
  bounds.setSize(QSize(width, metrics.height()));
}

int ClampCoordinate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, -kCoordinateLimit, kCoordinateLimit));
}

QRect ClampedRect(long long left, long long top, long long width, long long height) {
  return QRect(ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(width),
               ClampCoordinate(height));
}

QFont CanvasFont() {
  // Made once: every object starts with it, and setting the family up is not cheap. Never
  // destroyed, so no font outlives the application's font cache at exit.
  static const QFont* const font = [] {
    auto* canvas = new QFont(QStringLiteral("Tahoma"));
    canvas->setPixelSize(kCanvasFontPixels);
    canvas->setStyleHint(QFont::SansSerif);
    return canvas;
  }();
  return *font;
}

int PointsToPixels(int points) {
  // The host lays text out at 96 pixels per inch. Sizes beyond the int range saturate.
  const double pixels = std::round(points * 96.0 / 72.0);
  return static_cast<int>(std::clamp(pixels, double{INT_MIN}, double{INT_MAX}));
}

int LabelFontPixels(int points) {
  if (points == 0)
    return kCanvasFontPixels;
  const int pixels = PointsToPixels(points == INT_MIN ? INT_MAX : std::abs(points));
  return std::clamp(pixels, 1, kMaxLabelFontPixels);
}

}  // namespace pavona
