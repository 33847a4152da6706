#include "document/node_path.h"

#include <algorithm>

namespace pavona {

namespace {

std::uint32_t PositionOf(pugi::xml_node node) {
  std::uint32_t position = 0;
  for (pugi::xml_node before = node.previous_sibling(); before; before = before.previous_sibling())
    ++position;
  return position;
}

}  // namespace

NodePath PathOf(pugi::xml_node node) {
  NodePath path;
  for (; node && node.parent(); node = node.parent())
    path.push_back(PositionOf(node));
  std::reverse(path.begin(), path.end());
  return path;
}

pugi::xml_node ChildAt(pugi::xml_node parent, std::uint32_t position) {
  pugi::xml_node child = parent.first_child();
  for (std::uint32_t n = 0; child && n < position; ++n)
    child = child.next_sibling();
  return child;
}

pugi::xml_node NodeAt(pugi::xml_node root, const NodePath& path) {
  pugi::xml_node node = root;
  for (std::uint32_t position : path) {
    if (!node)
      break;
    node = ChildAt(node, position);
  }
  return node;
}

}  // namespace pavona
