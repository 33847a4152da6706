/*
 * SourceLines turns pugixml's byte offsets into line numbers through a sorted list of line starts.
 * FindElement follows an element path without creating anything, and ProblemPath names a node
 * relative to its page element or else from below the skin's root.
 */
#include "check/source_lines.h"

#include <algorithm>

namespace pavona {

SourceLines::SourceLines(std::string_view text) {
  lineStarts_.push_back(0);
  // For "a\nb\n" the starts are {0, 2, 4}.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    lineStarts_.push_back(at + 1);
}

int SourceLines::LineOf(pugi::xml_node node) const {
  // The walk goes up to the nearest node with a known offset; a negative offset marks a node made
  // after the parse.
  for (; node && node.type() != pugi::node_document; node = node.parent()) {
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset >= 0) {
      const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(),
                                          static_cast<std::size_t>(offset));
      return static_cast<int>(after - lineStarts_.begin());
    }
  }
  return 0;
}

pugi::xml_node FindElement(const SkinDocument& document, const std::string& path) {
  pugi::xml_node current = document.WorkingRoot();
  for (const std::string& name : SplitElementPath(path)) {
    current = current.child(name.c_str());
    // The walk stops at the first missing name and returns a null node rather than a partial
    // match.
    if (!current)
      break;
  }
  return current;
}

namespace {

// The names from below top down to node, joined by "/"; empty when node is top.
std::string NamesBelow(pugi::xml_node node, pugi::xml_node top) {
  std::string names;
  for (; node && node != top; node = node.parent()) {
    // A non-element node, or the root element itself, ends the walk, so the root's name is never
    // included.
    if (node.type() != pugi::node_element || node.parent().type() == pugi::node_document)
      break;
    // Each step prepends the parent's name, so X under BUTTON3 under BUTTONS gives
    // "BUTTONS/BUTTON3/X".
    names = names.empty() ? std::string(node.name()) : node.name() + ("/" + names);
  }
  return names;
}

bool IsInside(pugi::xml_node node, pugi::xml_node ancestor) {
  for (; node; node = node.parent())
    if (node == ancestor)
      return true;
  return false;
}

}  // namespace

std::string ProblemPath(pugi::xml_node node, pugi::xml_node page, const std::string& pagePath) {
  // A null page, or a node outside it, is named from below the skin's root instead.
  if (page && IsInside(node, page)) {
    const std::string below = NamesBelow(node, page);
    return below.empty() ? pagePath : pagePath + " " + below;
  }
  return NamesBelow(node, pugi::xml_node());
}

}  // namespace pavona
