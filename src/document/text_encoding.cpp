/*
 * Converts text between UTF-8 and four file encodings (UTF-16 in either byte order, Latin-1 and
 * Windows-1252), and tells the encoding from a byte-order mark or the first two bytes. Decoding
 * runs UTF-16 through Utf16ToUtf8, or maps each code-page byte through kCp1252High. Encoding reads
 * code points with NextCodePoint, then writes UTF-16 units or code-page bytes, with numeric
 * references for characters a code page lacks. Malformed bytes and lone surrogates are carried
 * through rather than rejected.
 */
#include "document/text_encoding.h"

#include <cstdint>

namespace pavona {

namespace {

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes, read as the Latin-1 controls.
const char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The range picks one to four bytes; e.g. U+20AC (below 0x10000) becomes 0xE2 0x82 0xAC. Surrogate
// values are not excluded, so a lone one is written as three bytes.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads one code point; malformed bytes are taken as Latin-1 so nothing is lost.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  // 0xC0..0xDF expect one continuation byte, 0xE0..0xEF two, 0xF0 and up three. ASCII bytes and
  // stray continuation bytes (0x80..0xBF) expect none.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A lone byte, or a lead whose continuation bytes would run past the end, is returned as its own
  // value. Only one byte is consumed, so the next call reads the following bytes anew.
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return lead;
  }
  // Keeps only the lead's payload bits: 0x1F for a two-byte sequence, 0x0F for three, 0x07 for
  // four.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    // A byte that is not 10xxxxxx drops the whole sequence back to the lead byte alone.
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return lead;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return c;
}

int Cp1252Byte(char32_t c) {
  // ASCII and 0xA0..0xFF are the same byte in Windows-1252; anything else is looked up in the
  // table, and index k gives byte 0x80 + k.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<int>(c);
  for (int k = 0; k < 32; ++k)
    if (kCp1252High[k] == c && c != 0)
      return 0x80 + k;
  // A control in 0x80..0x9F whose table slot is 0 maps back to its own byte, just as DecodeToUtf8
  // reads that byte.
  if (c >= 0x80 && c < 0xA0 && kCp1252High[c - 0x80] == 0)
    return static_cast<int>(c);
  return -1;
}

// The byte for c in the code page, or -1.
int CodePageByte(char32_t c, XmlEncoding encoding) {
  if (encoding == XmlEncoding::Latin1)
    return c <= 0xFF ? static_cast<int>(c) : -1;
  return Cp1252Byte(c);
}

// UTF-16 to UTF-8. A lone surrogate is kept as its own three bytes (as the reverse does),
// so even a damaged file comes back as it was.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> char32_t {
    // With little-endian bytes 0x3C 0x00, hi is 0x00 and lo is 0x3C, giving unit 0x003C.
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    return (char32_t(hi) << 8) | lo;
  };
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    // A high surrogate directly followed by a low one is combined; e.g. 0xD83D, 0xDE00 give
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate without its partner falls through
    // unchanged.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  if (i < bytes.size())
    AppendUtf8(out, 0xFFFD);  // half a character at the end
  return out;
}

std::string Utf8ToUtf16(const std::string& utf8, bool bigEndian) {
  std::string out;
  out.reserve(utf8.size() * 2);
  const auto put = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    // This reverses the pairing above: 0x1F600 splits back into 0xD83D and 0xDE00. Anything lower,
    // including a lone surrogate read back from its three bytes, is a single unit.
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

}  // namespace

XmlEncoding ByteOrderEncoding(std::string_view text, std::size_t& markBytes) {
  const auto starts = [&](const char* prefix, std::size_t length) {
    return text.compare(0, length, prefix, length) == 0;
  };
  XmlEncoding encoding = XmlEncoding::Utf8;
  std::size_t mark = 0;
  if (starts("\xEF\xBB\xBF", 3)) {
    mark = 3;
  } else if (starts("\xFF\xFE", 2)) {
    encoding = XmlEncoding::Utf16Le;
    mark = 2;
  } else if (starts("\xFE\xFF", 2)) {
    encoding = XmlEncoding::Utf16Be;
    mark = 2;
  } else if (starts("<\0", 2)) {
    encoding = XmlEncoding::Utf16Le;
  } else if (starts("\0<", 2)) {
    encoding = XmlEncoding::Utf16Be;
  }
  markBytes = mark;
  return encoding;
}

std::string ByteOrderMark(XmlEncoding encoding) {
  switch (encoding) {
    case XmlEncoding::Utf16Le:
      return "\xFF\xFE";
    case XmlEncoding::Utf16Be:
      return "\xFE\xFF";
    // Utf8 and both code pages get the UTF-8 mark.
    default:
      return "\xEF\xBB\xBF";
  }
}

bool IsUnicode(XmlEncoding encoding) {
  return encoding == XmlEncoding::Utf8 || encoding == XmlEncoding::Utf16Le ||
         encoding == XmlEncoding::Utf16Be;
}

std::string DecodeToUtf8(std::string_view bytes, XmlEncoding encoding) {
  if (encoding == XmlEncoding::Utf16Le || encoding == XmlEncoding::Utf16Be)
    return Utf16ToUtf8(bytes, encoding == XmlEncoding::Utf16Be);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char raw : bytes) {
    const auto b = static_cast<unsigned char>(raw);
    char32_t c = b;
    // Only Windows-1252 bytes 0x80..0x9F with a nonzero table entry are remapped. Latin-1 bytes,
    // and the unassigned ones, become the code point of the same value.
    if (encoding == XmlEncoding::Windows1252 && b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80])
      c = kCp1252High[b - 0x80];
    AppendUtf8(out, c);
  }
  return out;
}

std::string EncodeFromUtf8(const std::string& utf8, XmlEncoding encoding) {
  if (encoding == XmlEncoding::Utf8)
    return utf8;
  if (encoding == XmlEncoding::Utf16Le || encoding == XmlEncoding::Utf16Be)
    return Utf8ToUtf16(utf8, encoding == XmlEncoding::Utf16Be);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    // When CodePageByte returns -1, the character is written as a decimal reference; e.g. U+20AC
    // in Latin-1 becomes "&#8364;".
    const int b = CodePageByte(c, encoding);
    if (b >= 0)
      out += static_cast<char>(b);
    else
      out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
  }
  return out;
}

bool IsEncodable(const std::string& utf8, XmlEncoding encoding) {
  // Unicode encodings hold every code point; for a code page, the first character without a byte
  // decides.
  if (IsUnicode(encoding))
    return true;
  for (std::size_t i = 0; i < utf8.size();)
    if (CodePageByte(NextCodePoint(utf8, i), encoding) < 0)
      return false;
  return true;
}

}  // namespace pavona
