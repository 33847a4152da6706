// Text forms of the values a skin stores: strict numbers and truth values, page records,
// "name,value" texts and colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pavona {

// Colour as the skin editor holds it: red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

// The text as a message quotes it: whole up to kQuotedTextLimit characters, else its start,
// "..." and how many characters it held ("'abc...' (1048576 characters)"), so a huge value
// cannot flood a message box. Cuts only between UTF-8 characters.
inline constexpr std::size_t kQuotedTextLimit = 60;
std::string QuotedText(const std::string& text);

// Decimal integer with an optional sign and nothing else; throws
// "'<text>' is not a valid integer value" (the text quoted as QuotedText does).
int StrToIntStrict(const std::string& text);
// "true"/"false" in any letter case, or a decimal integer (0 is false); throws
// "'<text>' is not a valid boolean value" (quoted as QuotedText does).
bool StrToBoolStrict(const std::string& text);

std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// "PATH,image.png": the path upper-cased, the image file lower-cased; empty without a comma.
std::string RecordPath(const std::string& record);
std::string RecordImageFile(const std::string& record);

// Values that may begin with "name,": everything after the first comma, or the whole text.
std::string TextAfterComma(const std::string& value);
int IntegerAfterComma(const std::string& value);
std::string ColourAfterComma(const std::string& value);

// "#RRGGBB" in upper-case hex digits. Callers pass real red, green and blue values (the toolkit
// has no symbolic colours); bits above the low three bytes are ignored.
std::string ColourToText(Colour colour);
// Six or seven characters of hex digits and "#"; throws "Invalid Color string".
Colour TextToColour(const std::string& text);

}  // namespace pavona
