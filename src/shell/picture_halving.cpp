/*
 * Shrinks a picture to half its width and height, each new pixel the rounded average of the two by
 * two pixels it covers. HalvedPicture allocates the result, with odd sides rounded up, and passes
 * each pair of scan lines to HalveRows; an odd last row is paired with itself. HalveRows does four
 * output pixels a step with SSE2 where it is built in, then one at a time for the rest, then the
 * odd last column. Each step averages every byte of a pixel on its own, so it works the same for
 * any 32-bit layout.
 */
#include "shell/picture_halving.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pavona {

namespace {

// Two channels at a time: the alpha and green bytes, or the red and blue, each in 16 bits, so
// the sum of four never overflows into its neighbour.
constexpr quint32 kLowBytes = 0x00FF00FFu;

// Each 16-bit lane holds the sum of four bytes, at most 1020, and 1022 once rounded, so no lane
// carries into the next. The mask after the shift drops the two bits the upper lane shifts down
// into the lower one. Example: blue bytes 255, 255, 255 and 254 sum to 1019, and (1019 + 2) >> 2
// gives 255.
quint32 Average(quint32 a, quint32 b, quint32 c, quint32 d) {
  const quint32 low = (a & kLowBytes) + (b & kLowBytes) + (c & kLowBytes) + (d & kLowBytes);
  const quint32 high = ((a >> 8) & kLowBytes) + ((b >> 8) & kLowBytes) + ((c >> 8) & kLowBytes) +
                       ((d >> 8) & kLowBytes);
  const quint32 rounding = 0x00020002u;
  return (((low + rounding) >> 2) & kLowBytes) | ((((high + rounding) >> 2) & kLowBytes) << 8);
}

#ifdef __SSE2__
// Four pixels from the eight of each of two rows, channel by channel in 16 bits.
void AverageFour(const quint32* top, const quint32* bottom, quint32* out) {
  // Widening each byte to 16 bits with zeros lets the four-pixel sums be added without overflow.
  const __m128i zero = _mm_setzero_si128();
  const auto load = [](const quint32* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  };
  const __m128i top0 = load(top);
  const __m128i top1 = load(top + 4);
  const __m128i bottom0 = load(bottom);
  const __m128i bottom1 = load(bottom + 4);
  // Two neighbours in each, top and bottom added; then each pair's two added.
  const auto pairSum = [](__m128i topHalf, __m128i bottomHalf) {
    // Lanes 0-3 now hold the column sum of the first pixel of the pair and lanes 4-7 that of the
    // second; the byte shift adds the second onto the first, so the low 64 bits hold the two by
    // two sum.
    const __m128i column = _mm_add_epi16(topHalf, bottomHalf);
    return _mm_add_epi16(column, _mm_srli_si128(column, 8));
  };
  const __m128i sum0 = pairSum(_mm_unpacklo_epi8(top0, zero), _mm_unpacklo_epi8(bottom0, zero));
  const __m128i sum1 = pairSum(_mm_unpackhi_epi8(top0, zero), _mm_unpackhi_epi8(bottom0, zero));
  const __m128i sum2 = pairSum(_mm_unpacklo_epi8(top1, zero), _mm_unpacklo_epi8(bottom1, zero));
  const __m128i sum3 = pairSum(_mm_unpackhi_epi8(top1, zero), _mm_unpackhi_epi8(bottom1, zero));
  const __m128i rounding = _mm_set1_epi16(2);
  // Only the low half of each sum is a pair's total, so the two low halves are joined before
  // rounding. Each value is at most 1022 >> 2 = 255, so the unsigned pack that follows never
  // saturates.
  const __m128i first = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(sum0, sum1), rounding), 2);
  const __m128i second = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(sum2, sum3), rounding), 2);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
}
#endif

}  // namespace

void HalveRows(const quint32* top, const quint32* bottom, int width, quint32* out) {
  // Example: width 13 gives 6 pairs. The SSE2 loop makes pixels 0-3 from input pixels 0-7, the
  // scalar loop makes pixels 4 and 5, and pixel 12 alone makes output pixel 6.
  const int pairs = width / 2;
  int x = 0;
#ifdef __SSE2__
  // A step needs four whole pairs, eight input pixels in each row, so no load goes past the row.
  for (; x + 4 <= pairs; x += 4)
    AverageFour(top + 2 * x, bottom + 2 * x, out + x);
#endif
  for (; x < pairs; ++x)
    out[x] = Average(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
  if (width % 2)
    out[pairs] = Average(top[width - 1], top[width - 1], bottom[width - 1], bottom[width - 1]);
}

// The picture's height also bounds the rows read; the scan lines are read as 32 bits a pixel,
// which is why the asserted formats are the only ones handled.
QImage HalvedPicture(const QImage& picture) {
  Q_ASSERT(picture.format() == QImage::Format_RGB32 ||
           picture.format() == QImage::Format_ARGB32_Premultiplied);
  const int width = picture.width();
  const int height = picture.height();
  QImage halved((width + 1) / 2, (height + 1) / 2, picture.format());
  // A null result, from a zero side or a failed allocation, goes back as it is.
  if (halved.isNull())
    return halved;
  // Example: height 5 gives 3 rows, and row 2 reads picture row 4 twice, since min(5, 4) is 4.
  for (int y = 0; y < halved.height(); ++y)
    HalveRows(
        reinterpret_cast<const quint32*>(picture.constScanLine(2 * y)),
        reinterpret_cast<const quint32*>(picture.constScanLine(std::min(2 * y + 1, height - 1))),
        width, reinterpret_cast<quint32*>(halved.scanLine(y)));
  return halved;
}

}  // namespace pavona
