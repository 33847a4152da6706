/*
 * Finds labels whose paint is fully hidden by a later object with exactly the same box. The
 * stacking order is walked from top to bottom, and every box of a shown, box-filling object inside
 * the area is remembered in a hash set.
 */
#include "overlay/covered_labels.h"

#include <cstdint>
#include <functional>
#include <unordered_set>

namespace pavona {

namespace {

struct Box {
  int left, top, width, height;
  bool operator==(const Box& other) const {
    return left == other.left && top == other.top && width == other.width && height == other.height;
  }
};

struct BoxHash {
  std::size_t operator()(const Box& box) const {
    // Left and top are packed into one 64-bit word and width and height into another; the corner
    // is mixed by multiplication before the two are combined.
    const std::uint64_t corner =
        (std::uint64_t(std::uint32_t(box.left)) << 32) | std::uint32_t(box.top);
    const std::uint64_t size =
        (std::uint64_t(std::uint32_t(box.width)) << 32) | std::uint32_t(box.height);
    return std::hash<std::uint64_t>()(corner * 0x9E3779B97F4A7C15ull ^ size);
  }
};

Box BoxOf(const QRect& r) {
  return Box{r.left(), r.top(), r.width(), r.height()};
}

// Whether object paints every pixel of its box: a label fills it before its text, an image
// that is not transparent before its picture.
bool FillsItsBox(const OverlayObject& object) {
  return object.bounds.isValid() && (object.isLabel() || (object.isImage() && !object.transparent));
}

}  // namespace

std::vector<bool> LabelsUnderLaterBoxes(const std::vector<OverlayObject*>& order,
                                        const QRegion& area, const QColor& canvasColour) {
  std::vector<bool> covered(order.size(), false);
  // Nothing is marked unless the canvas colour is fully opaque (alpha 255); otherwise every entry
  // stays false.
  if (canvasColour.alpha() != 255)
    return covered;
  std::unordered_set<Box, BoxHash> filledLater;
  // i-- > 0 visits size-1 down to 0 without wrapping, so filledLater only ever holds objects above
  // i.
  for (std::size_t i = order.size(); i-- > 0;) {
    const OverlayObject& object = *order[i];
    if (!object.isShown() || !FillsItsBox(object) || !area.intersects(object.bounds))
      continue;
    const Box box = BoxOf(object.bounds);
    // A covered label is not inserted, as its box is already present. Example: three labels at (0,
    // 0, 80x20) mark the lower two covered and only the top one is inserted.
    if (object.isLabel() && filledLater.count(box))
      covered[i] = true;
    else
      filledLater.insert(box);
  }
  return covered;
}

}  // namespace pavona
