// Where an element of the working document was in skin.xml, and how a problem names it.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "document/skin_document.h"

namespace pavona {

class SourceLines {
 public:
  // The text the document was parsed from.
  explicit SourceLines(std::string_view text);
  // The line (from 1) of node's start tag; a node made after the parse (a value a build
  // created) is placed at its nearest parsed ancestor. 0 when none was parsed.
  int LineOf(pugi::xml_node node) const;

 private:
  std::vector<std::size_t> lineStarts_;
};

// The element an element path names, found without creating anything; none when missing.
pugi::xml_node FindElement(const SkinDocument& document, const std::string& path);

// How a problem names node: "SCREENS_RADIO BUTTONS/BUTTON3/X" for a node inside the page
// element of pagePath, the page path alone for the page element, and the names from the
// skin's root ("SCREENS/MAIN/LOGO") for a node elsewhere.
std::string ProblemPath(pugi::xml_node node, pugi::xml_node page, const std::string& pagePath);

}  // namespace pavona
