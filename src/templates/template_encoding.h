// The code page of template files. Templates made on Windows are in its 8-bit code page;
// Pavona writes a template in the encoding the open skin declares, so accented texts travel
// between skins of one encoding unchanged, and reads any template, UTF-8 or 8-bit, into any skin.
#pragma once

#include <string>

#include "document/xml_style.h"

namespace pavona {

// utf8 in the skin's 8-bit code page when that holds every character of it, else UTF-8 as it
// is.
std::string EncodeTemplateText(const std::string& utf8, XmlEncoding skinEncoding);

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped); else the skin's 8-bit
// code page, or windows-1252 for a UTF-8 skin.
std::string DecodeTemplateText(const std::string& bytes, XmlEncoding skinEncoding);

}  // namespace pavona
