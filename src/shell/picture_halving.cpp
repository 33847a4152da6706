#include "shell/picture_halving.h"

#include <algorithm>

namespace pavona {

namespace {

// Two channels at a time: the alpha and green bytes, or the red and blue, each in 16 bits, so
// the sum of four never overflows into its neighbour.
constexpr quint32 kLowBytes = 0x00FF00FFu;

quint32 Average(quint32 a, quint32 b, quint32 c, quint32 d) {
  const quint32 low = (a & kLowBytes) + (b & kLowBytes) + (c & kLowBytes) + (d & kLowBytes);
  const quint32 high = ((a >> 8) & kLowBytes) + ((b >> 8) & kLowBytes) + ((c >> 8) & kLowBytes) +
                       ((d >> 8) & kLowBytes);
  const quint32 rounding = 0x00020002u;
  return (((low + rounding) >> 2) & kLowBytes) | ((((high + rounding) >> 2) & kLowBytes) << 8);
}

}  // namespace

QImage HalvedPicture(const QImage& picture) {
  Q_ASSERT(picture.format() == QImage::Format_RGB32 ||
           picture.format() == QImage::Format_ARGB32_Premultiplied);
  const int width = picture.width();
  const int height = picture.height();
  QImage halved((width + 1) / 2, (height + 1) / 2, picture.format());
  if (halved.isNull())
    return halved;
  for (int y = 0; y < halved.height(); ++y) {
    const auto* top = reinterpret_cast<const quint32*>(picture.constScanLine(2 * y));
    const auto* bottom =
        reinterpret_cast<const quint32*>(picture.constScanLine(std::min(2 * y + 1, height - 1)));
    auto* out = reinterpret_cast<quint32*>(halved.scanLine(y));
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x)
      out[x] = Average(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
    if (width % 2)
      out[pairs] = Average(top[width - 1], top[width - 1], bottom[width - 1], bottom[width - 1]);
  }
  return halved;
}

}  // namespace pavona
