#include "document/markup_count.h"

#include <cstdint>
#include <cstring>

#include "document/skin_error.h"

namespace pavona {

std::size_t CountByte(std::string_view text, char c) {
  // Eight bytes at a time: a file's tags are counted at every open, and byte by byte that took
  // a millisecond for each 3 MB.
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu;
  const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    const std::uint64_t differs = word ^ pattern;  // a zero byte where c is
    // The top bit of each byte that is zero, exactly (no carry runs between bytes).
    const std::uint64_t zero = ~(((differs & kLow7) + kLow7) | differs | kLow7);
    // One in each such byte; the product sums the bytes into the top one.
    count += static_cast<std::size_t>(((zero >> 7) * kOnes) >> 56);
  }
  for (; at < text.size(); ++at)
    count += text[at] == c;
  return count;
}

std::size_t FindText(std::string_view text, std::string_view what, std::size_t from) {
  if (what.empty())
    return from <= text.size() ? from : std::string_view::npos;
  while (from < text.size() && what.size() <= text.size() - from) {
    const std::size_t candidates = text.size() - what.size() + 1 - from;
    const void* first = std::memchr(text.data() + from, what.front(), candidates);
    if (!first)
      break;
    from = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
    if (std::memcmp(text.data() + from + 1, what.data() + 1, what.size() - 1) == 0)
      return from;
    ++from;
  }
  return std::string_view::npos;
}

std::size_t PastText(std::string_view text, std::string_view what, std::size_t from) {
  const std::size_t found = FindText(text, what, from);
  return found == std::string_view::npos ? found : found + what.size();
}

void CheckMarkupCount(std::string_view text, const std::string& what) {
  // Counted a block at a time, stopping at the block that holds one too many.
  constexpr std::size_t kBlock = 1 << 16;
  std::size_t tags = 0;
  for (std::size_t at = 0; at < text.size(); at += kBlock) {
    tags += CountByte(text.substr(at, kBlock), '<');
    if (tags > kMaxMarkupTags)
      throw SkinError("It holds more than the " + std::to_string(kMaxMarkupTags) + " tags " + what +
                      " may hold");
  }
}

}  // namespace pavona
