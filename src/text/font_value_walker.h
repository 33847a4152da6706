// Setting one font value everywhere below an element: the global font changes.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace pavona {

// An element whose only child is one plain text node. Empty elements, elements holding a
// CDATA section, a comment or several children are not.
bool IsFontValueElement(pugi::xml_node node);

// The text a value given for elements named name is written as: the part after the first
// comma for FONTNAME, FONTSIZE and FONTSTYLE; "#" and that part less its first character for
// FONTCOLOR, SECONDCOLOR and ENABLETEXT; that part as a decimal integer for any other name
// (throws SkinError when it is none).
std::string WrittenFontValue(const std::string& name, const std::string& value);

// Sets the text of every value element named exactly name (case-sensitive) in the subtree of
// root, root included. Value elements of other names are left alone; a null root changes
// nothing. Returns how many elements were set.
std::size_t FontValueWalker(pugi::xml_node root, const std::string& value, const std::string& name);

}  // namespace pavona
