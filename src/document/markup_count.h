// A bound on how much markup a file may hold, and the fast scans over a file's text it and the
// layout detection use. The parser takes about 60 bytes for each element, so 256 MB of empty
// elements would need 4 GB: the tags are counted before parsing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pavona {

// Eight times the tags of the large sample skin, which is larger than any real one.
inline constexpr std::size_t kMaxMarkupTags = 2'000'000;

// How many bytes of text are c.
std::size_t CountByte(std::string_view text, char c);

// text.find(what, from), each candidate found with memchr: std::string_view's own find steps
// through a file's text one byte at a time.
std::size_t FindText(std::string_view text, std::string_view what, std::size_t from = 0);
// Just past the first what at or after from, or npos.
std::size_t PastText(std::string_view text, std::string_view what, std::size_t from);

// Throws SkinError "It holds more than the 2000000 tags <what> may hold" when text holds
// more than kMaxMarkupTags tags (each element, comment or declaration starts with a "<").
void CheckMarkupCount(std::string_view text, const std::string& what);

}  // namespace pavona
