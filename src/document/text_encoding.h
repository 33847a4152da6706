// Conversions between UTF-8 and the encodings Windows skins are written in: two 8-bit code
// pages and UTF-16 in either byte order.
#pragma once

#include <string>

#include "document/xml_style.h"

namespace pavona {

// The encoding a byte-order mark or the first character shows (UTF-8 when neither tells);
// a byte-order mark found is taken off text and noted in byteOrderMark.
XmlEncoding ByteOrderEncoding(std::string& text, bool& byteOrderMark);
std::string ByteOrderMark(XmlEncoding encoding);
bool IsUnicode(XmlEncoding encoding);

std::string DecodeToUtf8(const std::string& bytes, XmlEncoding encoding);
// Characters the code page lacks are written as numeric character references.
std::string EncodeFromUtf8(const std::string& utf8, XmlEncoding encoding);
// Whether every character of utf8 has a byte in the code page.
bool IsEncodable(const std::string& utf8, XmlEncoding encoding);

}  // namespace pavona
