// Conversions between UTF-8 and the 8-bit code pages Windows skins are written in.
#pragma once

#include <string>

#include "document/xml_style.h"

namespace pavona {

std::string DecodeToUtf8(const std::string& bytes, XmlEncoding encoding);
// Characters the code page lacks are written as numeric character references.
std::string EncodeFromUtf8(const std::string& utf8, XmlEncoding encoding);
// Whether every character of utf8 has a byte in the code page.
bool IsEncodable(const std::string& utf8, XmlEncoding encoding);

}  // namespace pavona
