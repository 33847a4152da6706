/*
 * Compares two pugixml trees and reports the first difference found, as a path plus a description.
 * FirstTreeDifference keeps an explicit stack of node pairs. For each pair, ChildrenOf normalises
 * both child lists, merging text runs and dropping empty and stray blank texts, and NodeDifference
 * then compares the lists position by position. All children of one pair are compared before any
 * is descended into, and the stack is popped from the back, so later siblings are walked first.
 * PathOf and Shown only format the report.
 */
#include "tree_compare.h"

#include <algorithm>
#include <vector>

namespace pavona {

namespace {

// PCDATA and CDATA are both text, so a section saved back as plain text still matches.
bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The children of a node with runs of text merged: (node, text) pairs, text set for runs only.
// An empty text counts as none: no file can hold one ("&#0;" alone is read as one), and it
// reads as no content. So does a blank text beside other nodes, which reading a file drops as
// layout ("&#0;" cut from " &#0; " leaves one).
struct Child {
  pugi::xml_node node;
  std::string text;
};

std::vector<Child> ChildrenOf(const pugi::xml_node& parent) {
  std::vector<Child> children;
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    // An empty text is skipped before merging, so texts on either side of it still join: "a", "",
    // "b" becomes one "ab".
    if (IsText(node) && !*node.value())
      continue;
    if (IsText(node) && !children.empty() && IsText(children.back().node)) {
      // The run keeps its first node, used for the type test and the path, and its text grows,
      // e.g. "a" followed by CDATA "b" gives ("a" node, "ab").
      children.back().text += node.value();
      continue;
    }
    children.push_back({node, IsText(node) ? node.value() : std::string()});
  }
  // Blank runs go only when there are siblings, so a lone " " child, as in <BLANK> </BLANK>, is
  // kept and compared.
  if (children.size() > 1)
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const Child& child) {
                                    return IsText(child.node) &&
                                           child.text.find_first_not_of(" \t\r\n") ==
                                               std::string::npos;
                                  }),
                   children.end());
  return children;
}

// Shows at most 80 bytes, with bytes below 0x20 written as \x and two hex digits ("\r\n" shows as
// "\x0D\x0A"); bytes from 0x80 up are copied unchanged, and a longer text gets its full length
// appended.
std::string Shown(const std::string& text) {
  const std::size_t limit = 80;
  std::string shown;
  for (char c : text.substr(0, limit)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      static const char* digits = "0123456789ABCDEF";
      shown += "\\x";
      shown += digits[byte >> 4];
      shown += digits[byte & 0xF];
    } else {
      shown += c;
    }
  }
  if (text.size() > limit)
    shown += "... (" + std::to_string(text.size()) + " bytes)";
  return "\"" + shown + "\"";
}

std::string NodeDifference(const Child& a, const Child& b) {
  const bool aText = IsText(a.node);
  // A text never matches an element or other node; non-text nodes must have the same pugi node
  // type.
  if (aText != IsText(b.node) || (!aText && a.node.type() != b.node.type()))
    return "node types differ: " + std::to_string(a.node.type()) + " and " +
           std::to_string(b.node.type());
  if (aText)
    return a.text == b.text ? std::string()
                            : "texts differ: " + Shown(a.text) + " and " + Shown(b.text);
  if (std::string(a.node.name()) != b.node.name())
    return "names differ: " + Shown(a.node.name()) + " and " + Shown(b.node.name());
  if (std::string(a.node.value()) != b.node.value())
    return "values differ: " + Shown(a.node.value()) + " and " + Shown(b.node.value());
  // Attributes are compared pairwise in document order, so the same attributes in another order
  // are reported as different.
  pugi::xml_attribute x = a.node.first_attribute();
  pugi::xml_attribute y = b.node.first_attribute();
  for (; x && y; x = x.next_attribute(), y = y.next_attribute()) {
    if (std::string(x.name()) != y.name() || std::string(x.value()) != y.value())
      return "attributes differ: " + Shown(x.name()) + "=" + Shown(x.value()) + " and " +
             Shown(y.name()) + "=" + Shown(y.value());
  }
  // One list ran out before the other.
  if (x || y)
    return "attribute counts differ";
  return {};
}

std::string PathOf(pugi::xml_node node) {
  std::string path;
  // Element names are used as they are; any other node appears as "#" followed by its type number.
  // The document node ends the walk, so it alone gives "/".
  for (; node && node.type() != pugi::node_document; node = node.parent())
    path = "/" +
           (node.type() == pugi::node_element ? std::string(node.name())
                                              : "#" + std::to_string(node.type())) +
           path;
  return path.empty() ? "/" : path;
}

}  // namespace

std::string FirstTreeDifference(const pugi::xml_node& before, const pugi::xml_node& after) {
  std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending{{before, after}};
  while (!pending.empty()) {
    const auto [a, b] = pending.back();
    pending.pop_back();
    const std::vector<Child> aChildren = ChildrenOf(a);
    const std::vector<Child> bChildren = ChildrenOf(b);
    // Counts are checked first, since the comparison below indexes both lists with the same n.
    if (aChildren.size() != bChildren.size())
      return PathOf(a) + ": child counts differ: " + std::to_string(aChildren.size()) + " and " +
             std::to_string(bChildren.size());
    for (std::size_t n = 0; n < aChildren.size(); ++n) {
      const std::string difference = NodeDifference(aChildren[n], bChildren[n]);
      if (!difference.empty())
        return PathOf(aChildren[n].node) + ": " + difference;
      // Only non-text nodes are pushed, because merged text runs have no children to walk.
      if (!IsText(aChildren[n].node))
        pending.emplace_back(aChildren[n].node, bChildren[n].node);
    }
  }
  return {};
}

}  // namespace pavona
