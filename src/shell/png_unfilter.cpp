/*
 * Undoes the PNG row filters on two rows at once, in place. UnfilterPngRows checks both filter
 * types before any byte changes and then calls UndoRows. With SSE2 each pixel's samples are
 * widened to 16-bit lanes, and two RowChain objects step along the rows, the bottom row one pixel
 * behind the top, so that each bottom pixel has its raw pixel above ready. Without SSE2 the top
 * row is undone byte by byte, then the bottom row over it. Every sum is taken modulo 256, as PNG
 * filtering is.
 */
#include "shell/png_unfilter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pavona {

namespace {

// The filter type numbers a PNG row's first byte holds.
enum Filter { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

#if defined(__SSE2__)

// A pixel's samples, widened to 16 bits each. A 3-byte pixel is read with the byte after it,
// unless it ends the row (last): that lane is worked out like the others and never stored.
template <int kBytesPerPixel>
__m128i LoadPixel(const uchar* at, bool last) {
  std::uint32_t bytes = 0;
  // Reading four bytes fills a register in one load; only the last pixel of a 3-byte row lacks a
  // fourth byte to read.
  if (kBytesPerPixel == 4 || !last)
    std::memcpy(&bytes, at, 4);
  else
    std::memcpy(&bytes, at, kBytesPerPixel);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bytes)), _mm_setzero_si128());
}

template <int kBytesPerPixel>
void StorePixel(uchar* at, __m128i samples) {
  // The lanes already hold values up to 255, so the pack takes the low bytes unchanged.
  const auto bytes = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(samples, samples)));
  std::memcpy(at, &bytes, kBytesPerPixel);
}

__m128i Absolute(__m128i value) {
  // Lane values stay within -510 to 510 here, so negating never overflows 16 bits.
  return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

__m128i Select(__m128i mask, __m128i ifSet, __m128i ifClear) {
  return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// Of left, above and aboveLeft, the one nearest to left + above - aboveLeft; ties go to left,
// then above.
__m128i PaethPredictor(__m128i left, __m128i above, __m128i aboveLeft) {
  // With p = left + above - aboveLeft, p's distance from left is |above - aboveLeft|, from above
  // is |left - aboveLeft| and from aboveLeft is |left + above - 2 * aboveLeft|. Example: left 10,
  // above 20 and aboveLeft 15 give distances 5, 5 and 0, so aboveLeft, 15, is chosen.
  const __m128i towardsAbove = _mm_sub_epi16(above, aboveLeft);
  const __m128i towardsLeft = _mm_sub_epi16(left, aboveLeft);
  const __m128i fromLeft = Absolute(towardsAbove);
  const __m128i fromAbove = Absolute(towardsLeft);
  const __m128i fromAboveLeft = Absolute(_mm_add_epi16(towardsAbove, towardsLeft));
  // Left is kept only where its distance is no larger than both of the others.
  const __m128i notLeft =
      _mm_or_si128(_mm_cmpgt_epi16(fromLeft, fromAbove), _mm_cmpgt_epi16(fromLeft, fromAboveLeft));
  // Above is kept unless aboveLeft is strictly nearer, so ties go to above.
  const __m128i aboveLeftNearer = _mm_cmpgt_epi16(fromAbove, fromAboveLeft);
  return Select(notLeft, Select(aboveLeftNearer, aboveLeft, above), left);
}

__m128i UndoPixel(int filter, __m128i filtered, __m128i left, __m128i above, __m128i aboveLeft) {
  __m128i predicted;
  switch (filter) {
    case kSub:
      predicted = left;
      break;
    case kUp:
      predicted = above;
      break;
    case kAverage:
      // The sum is at most 510 and fits in 16 bits, so the halving floors just as the byte form
      // does.
      predicted = _mm_srli_epi16(_mm_add_epi16(left, above), 1);
      break;
    case kPaeth:
      predicted = PaethPredictor(left, above, aboveLeft);
      break;
    // A filter of none leaves the bytes as they are.
    default:
      return filtered;
  }
  // The mask keeps the sum modulo 256: a filtered 200 with a prediction of 100 gives 300, which is
  // 44.
  return _mm_and_si128(_mm_add_epi16(filtered, predicted), _mm_set1_epi16(0xff));
}

// One chain of pixels along a row, undone a pixel a step.
template <int kBytesPerPixel>
struct RowChain {
  int filter;
  uchar* row;
  // Left and aboveLeft start at zero, as PNG takes for the bytes before a row's first pixel.
  __m128i left = _mm_setzero_si128();
  __m128i aboveLeft = _mm_setzero_si128();

  // Undoes pixel n, of pixels in all, whose raw neighbour above is above.
  __m128i Step(std::size_t n, std::size_t pixels, __m128i above) {
    uchar* at = row + n * kBytesPerPixel;
    const __m128i raw =
        UndoPixel(filter, LoadPixel<kBytesPerPixel>(at, n + 1 == pixels), left, above, aboveLeft);
    StorePixel<kBytesPerPixel>(at, raw);
    // The raw pixel just made is the next pixel's left, and this above is the next pixel's
    // aboveLeft.
    left = raw;
    aboveLeft = above;
    return raw;
  }
};

template <int kBytesPerPixel>
void UndoRows(int topFilter, uchar* top, int bottomFilter, uchar* bottom, const uchar* prior,
              std::size_t length) {
  const std::size_t pixels = length / kBytesPerPixel;
  if (pixels == 0)
    return;
  RowChain<kBytesPerPixel> upper{topFilter, top};
  RowChain<kBytesPerPixel> lower{bottomFilter, bottom};
  // The bottom row's pixel n - 1 is undone beside the top row's pixel n, from the raw top pixel
  // the step before gave.
  __m128i topBefore = upper.Step(0, pixels, LoadPixel<kBytesPerPixel>(prior, pixels == 1));
  for (std::size_t n = 1; n < pixels; ++n) {
    const __m128i above = LoadPixel<kBytesPerPixel>(prior + n * kBytesPerPixel, n + 1 == pixels);
    // This bottom step runs before topBefore is replaced, since it needs top pixel n - 1.
    lower.Step(n - 1, pixels, topBefore);
    topBefore = upper.Step(n, pixels, above);
  }
  // The bottom row's last pixel uses the top row's last raw pixel.
  lower.Step(pixels - 1, pixels, topBefore);
}

void UndoRows(int topFilter, uchar* top, int bottomFilter, uchar* bottom, const uchar* prior,
              std::size_t length, int bytesPerPixel) {
  // Any bytesPerPixel other than 3 takes the 4-byte path.
  if (bytesPerPixel == 3)
    UndoRows<3>(topFilter, top, bottomFilter, bottom, prior, length);
  else
    UndoRows<4>(topFilter, top, bottomFilter, bottom, prior, length);
}

#else

int PaethPredictor(int left, int above, int aboveLeft) {
  const int fromLeft = std::abs(above - aboveLeft);
  const int fromAbove = std::abs(left - aboveLeft);
  const int fromAboveLeft = std::abs(left + above - 2 * aboveLeft);
  if (fromLeft <= fromAbove && fromLeft <= fromAboveLeft)
    return left;
  return fromAbove <= fromAboveLeft ? above : aboveLeft;
}

void UndoRow(int filter, uchar* row, const uchar* prior, std::size_t length, int bytesPerPixel) {
  const std::size_t step = std::size_t(bytesPerPixel);
  for (std::size_t i = 0; i < length; ++i) {
    // Bytes one pixel back have already been undone in place, and are zero in the first pixel.
    const int left = i >= step ? row[i - step] : 0;
    const int aboveLeft = i >= step ? prior[i - step] : 0;
    const int predicted = filter == kSub       ? left
                          : filter == kUp      ? prior[i]
                          : filter == kAverage ? (left + prior[i]) / 2
                          : filter == kPaeth   ? PaethPredictor(left, prior[i], aboveLeft)
                                               : 0;
    // The cast to uchar wraps the sum modulo 256.
    row[i] = uchar(row[i] + predicted);
  }
}

void UndoRows(int topFilter, uchar* top, int bottomFilter, uchar* bottom, const uchar* prior,
              std::size_t length, int bytesPerPixel) {
  UndoRow(topFilter, top, prior, length, bytesPerPixel);
  // The bottom row is undone after the top because its prior row is the top row's raw bytes.
  UndoRow(bottomFilter, bottom, top, length, bytesPerPixel);
}

#endif

bool IsFilter(int filter) {
  return filter >= kNone && filter <= kPaeth;
}

}  // namespace

bool UnfilterPngRows(int topFilter, uchar* top, int bottomFilter, uchar* bottom, const uchar* prior,
                     std::size_t length, int bytesPerPixel) {
  // Both filters are checked before any byte changes, so on false both rows are left as they were.
  if (!IsFilter(topFilter) || !IsFilter(bottomFilter))
    return false;
  UndoRows(topFilter, top, bottomFilter, bottom, prior, length, bytesPerPixel);
  return true;
}

}  // namespace pavona
