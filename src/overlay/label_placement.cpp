/*
 * Computes where a label goes on its shape, in 64-bit arithmetic clamped back to a coordinate, and
 * moves the label there. The offsets and alignment come from the caller or from the shape's offset
 * and align companions.
 */
#include "overlay/label_placement.h"

#include "overlay/object_names.h"

namespace pavona {

// The sums run in 64 bits: any values a skin holds give a result, not an overflow.
int LabelAlignLeft(const OverlayObject& shape, const OverlayObject& label, int xOffset,
                   const QString& align) {
  const long long left = shape.bounds.left();
  const long long width = shape.bounds.width();
  const long long labelWidth = label.bounds.width();
  // ALIGN is matched in any letter case; an empty, null or unknown value falls through to
  // centring.
  const QString mode = align.toLower();
  if (mode == QLatin1String("left"))
    return ClampCoordinate(left + xOffset + kLabelMargin);
  if (mode == QLatin1String("right"))
    return ClampCoordinate(left + width + xOffset - labelWidth - kLabelMargin);
  // C++ division truncates toward zero, as the rule wants.
  return ClampCoordinate(left + xOffset + width / 2 - labelWidth / 2);
}

int LabelAlignTop(const OverlayObject& shape, const OverlayObject& label, int yOffset) {
  const long long top = shape.bounds.top();
  const long long height = shape.bounds.height();
  // For example, top 40, height 30, offset 2 and label height 15 give 40 + 2 + 15 - 7 = 50.
  return ClampCoordinate(top + yOffset + height / 2 - label.bounds.height() / 2);
}

void PlaceLabel(const OverlayObject& shape, OverlayObject& label, int xOffset, int yOffset,
                const QString& align) {
  label.bounds.moveTo(LabelAlignLeft(shape, label, xOffset, align),
                      LabelAlignTop(shape, label, yOffset));
}

void PlaceLabelByRecords(const OverlayObject& shape, OverlayObject& label) {
  const OverlayObject* offset = shape.companion(kOffsetSuffix);
  const OverlayObject* align = shape.companion(kAlignSuffix);
  // Without an offset record both offsets are 0; the x offset is read from the record's text and
  // the y offset from its recordY. QString::toInt also gives 0 for a text that is not a number.
  const int x = offset ? offset->text().toInt() : 0;
  const int y = offset ? offset->recordY.toInt() : 0;
  // Without an align record a null QString is passed, which centres the label.
  PlaceLabel(shape, label, x, y, align ? align->text() : QString());
}

}  // namespace pavona
