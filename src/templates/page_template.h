// The .xlt template file: line 1 the ElementPath of a page element, then that element's markup,
// lines ending in CR LF.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "document/xml_style.h"

namespace pavona {

struct PageTemplate {
  std::string elementPath;
  pugi::xml_document body;  // its document element is the page element
};

// The template's bytes: the element indented as the skin is, in the skin's encoding (see
// EncodeTemplateText), with no XML declaration.
std::string ComposeTemplate(const std::string& elementPath, pugi::xml_node element,
                            const XmlFileStyle& skinStyle);

// The longest first line a template may have; no page's path comes near it.
inline constexpr std::size_t kMaxElementPathCharacters = 4096;

// Reads a template's bytes without touching any skin. Throws SkinError saying what is wrong
// and on which line of the file: an empty file, a first line that is no ElementPath or is
// longer than kMaxElementPathCharacters or kMaxNestingLevels names, markup that is not exactly
// one well-formed element or nests deeper than kMaxNestingLevels below it.
PageTemplate ParseTemplate(const std::string& bytes, XmlEncoding skinEncoding);

// Whether every name of path can be found or created by a lookup: ASCII letters, digits, "-"
// and ".", starting with a letter.
bool IsElementPath(const std::string& path);

}  // namespace pavona
