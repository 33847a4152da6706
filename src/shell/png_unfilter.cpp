#include "shell/png_unfilter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pavona {

namespace {

void UndoSub(uchar* row, std::size_t length, int bytesPerPixel) {
  for (std::size_t i = std::size_t(bytesPerPixel); i < length; ++i)
    row[i] = uchar(row[i] + row[i - std::size_t(bytesPerPixel)]);
}

void UndoUp(uchar* row, const uchar* prior, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    row[i] = uchar(row[i] + prior[i]);
}

void UndoAverage(uchar* row, const uchar* prior, std::size_t length, int bytesPerPixel) {
  const std::size_t step = std::size_t(bytesPerPixel);
  for (std::size_t i = 0; i < step && i < length; ++i)
    row[i] = uchar(row[i] + (prior[i] >> 1));
  for (std::size_t i = step; i < length; ++i)
    row[i] = uchar(row[i] + ((row[i - step] + prior[i]) >> 1));
}

#if defined(__SSE2__)

// Four bytes, widened to 16 bits each.
__m128i Widened(std::uint32_t bytes) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bytes)), _mm_setzero_si128());
}

// The kBytesPerPixel bytes at at, and for a smaller pixel whatever byte follows: its lane is
// worked out and never stored. The last pixel of a row is read exactly (last).
template <int kBytesPerPixel>
std::uint32_t PixelBytes(const uchar* at, bool last) {
  std::uint32_t bytes = 0;
  if (kBytesPerPixel == 4 || !last)
    std::memcpy(&bytes, at, 4);
  else
    std::memcpy(&bytes, at, kBytesPerPixel);
  return bytes;
}

__m128i Absolute(__m128i value) {
  return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

// Each pixel depends on the one before it, so the samples of one pixel are taken together. A
// pixel's filtered bytes are read before the pixel before it is stored, which for a 3-byte
// pixel writes over the first of them.
template <int kBytesPerPixel>
void UndoPaethOf(uchar* row, const uchar* prior, std::size_t length) {
  const std::size_t pixels = length / kBytesPerPixel;
  if (pixels == 0)
    return;
  const __m128i byteMask = _mm_set1_epi16(0xff);
  __m128i left = _mm_setzero_si128();
  __m128i aboveLeft = _mm_setzero_si128();
  std::uint32_t filtered = PixelBytes<kBytesPerPixel>(row, pixels == 1);
  for (std::size_t n = 0; n < pixels; ++n) {
    const std::size_t i = n * kBytesPerPixel;
    const bool last = n + 1 == pixels;
    const __m128i above = Widened(PixelBytes<kBytesPerPixel>(prior + i, last));
    // The distances of left + above - aboveLeft from left, above and aboveLeft.
    const __m128i towardsAbove = _mm_sub_epi16(above, aboveLeft);
    const __m128i towardsLeft = _mm_sub_epi16(left, aboveLeft);
    const __m128i fromLeft = Absolute(towardsAbove);
    const __m128i fromAbove = Absolute(towardsLeft);
    const __m128i fromAboveLeft = Absolute(_mm_add_epi16(towardsAbove, towardsLeft));
    // Left unless another is nearer; then above unless aboveLeft is nearer still.
    const __m128i notLeft = _mm_or_si128(_mm_cmpgt_epi16(fromLeft, fromAbove),
                                         _mm_cmpgt_epi16(fromLeft, fromAboveLeft));
    const __m128i aboveOrAboveLeft =
        _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi16(fromAbove, fromAboveLeft), aboveLeft),
                     _mm_andnot_si128(_mm_cmpgt_epi16(fromAbove, fromAboveLeft), above));
    const __m128i predicted =
        _mm_or_si128(_mm_and_si128(notLeft, aboveOrAboveLeft), _mm_andnot_si128(notLeft, left));
    const __m128i raw = _mm_and_si128(_mm_add_epi16(Widened(filtered), predicted), byteMask);
    if (!last)
      filtered = PixelBytes<kBytesPerPixel>(row + i + kBytesPerPixel, n + 2 == pixels);
    const auto bytes = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(raw, raw)));
    std::memcpy(row + i, &bytes, last ? kBytesPerPixel : 4);
    left = raw;
    aboveLeft = above;
  }
}

void UndoPaeth(uchar* row, const uchar* prior, std::size_t length, int bytesPerPixel) {
  if (bytesPerPixel == 3)
    UndoPaethOf<3>(row, prior, length);
  else
    UndoPaethOf<4>(row, prior, length);
}

#else

uchar PaethPredictor(int left, int above, int aboveLeft) {
  const int fromLeft = std::abs(above - aboveLeft);
  const int fromAbove = std::abs(left - aboveLeft);
  const int fromAboveLeft = std::abs(left + above - 2 * aboveLeft);
  if (fromLeft <= fromAbove && fromLeft <= fromAboveLeft)
    return uchar(left);
  return uchar(fromAbove <= fromAboveLeft ? above : aboveLeft);
}

void UndoPaeth(uchar* row, const uchar* prior, std::size_t length, int bytesPerPixel) {
  const std::size_t step = std::size_t(bytesPerPixel);
  for (std::size_t i = 0; i < step && i < length; ++i)
    row[i] = uchar(row[i] + prior[i]);
  for (std::size_t i = step; i < length; ++i)
    row[i] = uchar(row[i] + PaethPredictor(row[i - step], prior[i], prior[i - step]));
}

#endif

}  // namespace

bool UnfilterPngRow(int filter, uchar* row, const uchar* prior, std::size_t length,
                    int bytesPerPixel) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      UndoSub(row, length, bytesPerPixel);
      return true;
    case 2:
      UndoUp(row, prior, length);
      return true;
    case 3:
      UndoAverage(row, prior, length, bytesPerPixel);
      return true;
    case 4:
      UndoPaeth(row, prior, length, bytesPerPixel);
      return true;
    default:
      return false;
  }
}

}  // namespace pavona
