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

// Eight pixels at a time (one AVX2 register, or two SSE2 ones where the processor has no
// AVX2), which runs at memory speed where one at a time does not.
using EightPixels = QRgb __attribute__((vector_size(32)));
using FourPixels = QRgb __attribute__((vector_size(16)));

__attribute__((target_clones("avx2", "default"))) void InvertRow(QRgb* pixels, int count) {
  int n = 0;
  for (; n + 8 <= count; n += 8) {
    EightPixels eight;
    std::memcpy(&eight, pixels + n, sizeof eight);
    eight = ~eight | kOpaque;
    std::memcpy(pixels + n, &eight, sizeof eight);
  }
  if (n + 4 <= count) {
    FourPixels four;
    std::memcpy(&four, pixels + n, sizeof four);
    four = ~four | kOpaque;
    std::memcpy(pixels + n, &four, sizeof four);
    n += 4;
  }
  for (; n < count; ++n)
    pixels[n] = ~pixels[n] | kOpaque;
}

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

// box lies within image and is more than one pixel.
void DrawFramePixels(QImage& image, const QRect& box, const QRegion& clip) {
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
}

}  // namespace

bool PaintShapePixels(QImage& image, const QRect& box, const QRegion& clip) {
  if (box.isEmpty())
    return true;
  if (!image.rect().contains(box)) {
    InvertPixels(image, box, clip);
    return false;
  }
  // The painter's frame of a single pixel has no length.
  if (box.size() == QSize(1, 1)) {
    InvertPixels(image, box, clip);
    return true;
  }
  // The frame covers the box's edge: only its inside needs inverting.
  InvertPixels(image, box.adjusted(1, 1, -1, -1), clip);
  DrawFramePixels(image, box, clip);
  return true;
}

}  // namespace pavona
