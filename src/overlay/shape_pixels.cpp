#include "overlay/shape_pixels.h"

#include <algorithm>
#include <cstring>

namespace pavona {

namespace {

constexpr QRgb kOpaque = 0xff000000u;

// Calls apply(pixels, count) for each row of area, which lies within image.
template <typename Apply>
void ForEachRow(QImage& image, const QRect& area, Apply apply) {
  const qsizetype stride = image.bytesPerLine();
  uchar* row = image.bits() + area.top() * stride;
  for (int y = area.top(); y <= area.bottom(); ++y, row += stride)
    apply(reinterpret_cast<QRgb*>(row) + area.left(), area.width());
}

// Two pixels at a time, which runs at memory speed where one at a time does not.
void InvertRow(QRgb* pixels, int count) {
  constexpr quint64 kOpaquePair = quint64{kOpaque} << 32 | kOpaque;
  int n = 0;
  for (; n + 2 <= count; n += 2) {
    quint64 pair;
    std::memcpy(&pair, pixels + n, sizeof pair);
    pair = ~pair | kOpaquePair;
    std::memcpy(pixels + n, &pair, sizeof pair);
  }
  if (n < count)
    pixels[n] = ~pixels[n] | kOpaque;
}

}  // namespace

void InvertPixels(QImage& image, const QRect& box, const QRegion& clip) {
  const QRect reach = box & image.rect();
  if (reach.isEmpty())
    return;
  for (const QRect& part : clip) {
    const QRect within = part & reach;
    if (!within.isEmpty())
      ForEachRow(image, within, InvertRow);
  }
}

bool DrawFramePixels(QImage& image, const QRect& box, const QRegion& clip) {
  if (box.isEmpty())
    return true;
  if (!image.rect().contains(box))
    return false;
  if (box.width() == 1 && box.height() == 1)
    return true;  // the painter's frame of a single pixel has no length
  const QRect sides[] = {
      QRect(box.left(), box.top(), box.width(), 1),
      QRect(box.left(), box.bottom(), box.width(), 1),
      QRect(box.left(), box.top(), 1, box.height()),
      QRect(box.right(), box.top(), 1, box.height()),
  };
  for (const QRect& part : clip)
    for (const QRect& side : sides) {
      const QRect line = side & part;
      if (!line.isEmpty())
        ForEachRow(image, line,
                   [](QRgb* pixel, int count) { std::fill(pixel, pixel + count, kOpaque); });
    }
  return true;
}

}  // namespace pavona
