// Conversions between UTF-8 and the encodings Windows skins are written in: two 8-bit code
// pages and UTF-16 in either byte order.
#pragma once

#include <string>
#include <string_view>

#include "document/xml_style.h"

namespace pavona {

// The encoding a byte-order mark or the first character shows (UTF-8 when neither tells);
// markBytes gets the length of the byte-order mark, 0 without one.
XmlEncoding ByteOrderEncoding(std::string_view text, std::size_t& markBytes);
std::string ByteOrderMark(XmlEncoding encoding);
bool IsUnicode(XmlEncoding encoding);

std::string DecodeToUtf8(std::string_view bytes, XmlEncoding encoding);
// Characters the code page lacks are written as numeric character references.
std::string EncodeFromUtf8(const std::string& utf8, XmlEncoding encoding);
// Whether every character of utf8 has a byte in the code page.
bool IsEncodable(const std::string& utf8, XmlEncoding encoding);

}  // namespace pavona
