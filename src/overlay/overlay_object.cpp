#include "overlay/overlay_object.h"

#include <QFontMetrics>
#include <cmath>

namespace pavona {

OverlayObject::OverlayObject(ObjectKind kind, OverlayObject* owner, std::uint64_t id)
    : kind_(kind), owner_(owner), id_(id), font_(CanvasFont()) {
  if (isLabel()) fitLabelToText();
}

OverlayObject* OverlayObject::findOwned(const QString& objectName) const {
  for (const auto& child : owned_)
    if (child->name == objectName) return child.get();
  return nullptr;
}

void OverlayObject::setText(const QString& text) {
  text_ = text;
  if (isLabel()) fitLabelToText();
}

void OverlayObject::setFont(const QFont& font) {
  font_ = font;
  if (isLabel()) fitLabelToText();
}

void OverlayObject::setPicture(const QImage& picture) {
  picture_ = picture;
  bounds.setSize(picture.size());
}

void OverlayObject::fitLabelToText() {
  const QFontMetrics metrics(font_);
  bounds.setSize(QSize(metrics.horizontalAdvance(text_), metrics.height()));
}

QFont CanvasFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int PointsToPixels(int points) {
  // The host lays text out at 96 pixels per inch.
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace pavona
