/*
 * Parses and formats the text forms of skin values: strict integers and booleans, ASCII case
 * changes, the parts of a value around its first comma, and colours packed with red in the low
 * byte. The parsers throw SkinError rather than fall back to a default, and they quote the
 * offending text through QuotedText. TextToColour and ColourToText use the same byte order, so a
 * colour survives being formatted and then parsed.
 */
#include "document/value_text.h"

#include <cctype>
#include <climits>

#include "document/skin_error.h"

namespace pavona {

namespace {

bool StartsCharacter(char byte) {
  // UTF-8 continuation bytes are 10xxxxxx and every other byte starts a character, so counting
  // these bytes counts characters.
  return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

}  // namespace

std::string QuotedText(const std::string& text) {
  std::size_t characters = 0;
  std::size_t cut = text.size();  // where the first kQuotedTextLimit characters end
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCharacter(text[i]))
      continue;
    // cut is set at the lead byte of character 61; e.g. 100 ASCII letters give cut 60 and "'<first
    // 60>...' (100 characters)".
    if (characters == kQuotedTextLimit)
      cut = i;
    ++characters;
  }
  if (characters <= kQuotedTextLimit)
    return "'" + text + "'";
  return "'" + text.substr(0, cut) + "...' (" + std::to_string(characters) + " characters)";
}

int StrToIntStrict(const std::string& text) {
  const auto fail = [&]() { return SkinError(QuotedText(text) + " is not a valid integer value"); };
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    negative = text[i++] == '-';
  // Empty text, or a sign with no digits, throws.
  if (i == text.size())
    throw fail();
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9')
      throw fail();
    value = value * 10 + (text[i] - '0');
    // The limit of INT_MAX + 1 lets "-2147483648" through and keeps the long long from
    // overflowing. "2147483648" also gets past this check but fails at the range check below,
    // since it is not negated.
    if (value > static_cast<long long>(INT_MAX) + 1)
      throw fail();
  }
  if (negative)
    value = -value;
  if (value > INT_MAX || value < INT_MIN)
    throw fail();
  return static_cast<int>(value);
}

bool StrToBoolStrict(const std::string& text) {
  const std::string lower = LowerAscii(text);
  if (lower == "true")
    return true;
  if (lower == "false")
    return false;
  try {
    // The integer error is replaced by a boolean one; e.g. "TRUE" gives true, "2" gives true, "0"
    // gives false and "yes" throws.
    return StrToIntStrict(text) != 0;
  } catch (const SkinError&) {
    throw SkinError(QuotedText(text) + " is not a valid boolean value");
  }
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string RecordPath(const std::string& record) {
  const auto comma = record.find(',');
  // E.g. "skins/a,Img.PNG" gives the path "SKINS/A" and the image file "img.png".
  return comma == std::string::npos ? std::string() : UpperAscii(record.substr(0, comma));
}

std::string RecordImageFile(const std::string& record) {
  const auto comma = record.find(',');
  return comma == std::string::npos ? std::string() : LowerAscii(record.substr(comma + 1));
}

std::string TextAfterComma(const std::string& value) {
  const auto comma = value.find(',');
  return comma == std::string::npos ? value : value.substr(comma + 1);
}

int IntegerAfterComma(const std::string& value) {
  return StrToIntStrict(TextAfterComma(value));
}

std::string ColourAfterComma(const std::string& value) {
  const std::string rest = TextAfterComma(value);
  // The first character after the comma is dropped and "#" put in its place; e.g. "c,x1A2B3C"
  // gives "#1A2B3C", and an empty rest gives just "#".
  return "#" + (rest.empty() ? rest : rest.substr(1));
}

std::string ColourToText(Colour colour) {
  static const char* digits = "0123456789ABCDEF";
  std::string text = "#";
  // Red (shift 0) is written first, so 0x3C2B1A becomes "#1A2B3C".
  for (int shift : {0, 8, 16}) {
    const unsigned byte = (colour >> shift) & 0xFFu;
    text += digits[byte >> 4];
    text += digits[byte & 0xFu];
  }
  return text;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

Colour TextToColour(const std::string& text) {
  const SkinError invalid("Invalid Color string");
  if (text.size() != 6 && text.size() != 7)
    throw invalid;
  // This check lets "#" appear at any position; the digit loop below rejects one found past the
  // start.
  for (char c : text)
    if (c != '#' && HexDigit(c) < 0)
      throw invalid;
  // Pairs are read at start, start + 2 and start + 4; e.g. "#1A2B3C" gives 0x1A | 0x2B << 8 | 0x3C
  // << 16 = 0x3C2B1A.
  const std::size_t start = text[0] == '#' ? 1 : 0;
  Colour result = 0;
  for (int pair = 0; pair < 3; ++pair) {
    const std::size_t from = start + 2 * pair;
    // A pair cut short by the end of the text is read from what remains.
    const std::string digits = from < text.size() ? text.substr(from, 2) : std::string();
    int value = 0;
    for (char c : digits) {
      const int d = HexDigit(c);
      // A "#" after the first place passes the character check but is no number.
      if (d < 0)
        throw SkinError(QuotedText(digits) + " is not a valid integer value");
      value = value * 16 + d;
    }
    result |= static_cast<Colour>(value) << (8 * pair);
  }
  return result;
}

}  // namespace pavona
