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

pugi::xml_node ChildAt(pugi::xml_node parent, std::uint32_t position) {
  pugi::xml_node child = parent.first_child();
  for (std::uint32_t n = 0; child && n < position; ++n)
    child = child.next_sibling();
  return child;
}

// The parent for path and the sibling the new node goes before (empty: append); false when
// the position cannot be taken.
bool InsertionPlace(pugi::xml_node root, const NodePath& path, pugi::xml_node& parent,
                    pugi::xml_node& before) {
  if (path.empty())
    return false;
  parent = NodeAt(root, NodePath(path.begin(), path.end() - 1));
  if (!parent)
    return false;
  if (path.back() == 0) {
    before = parent.first_child();
    return true;
  }
  const pugi::xml_node after = ChildAt(parent, path.back() - 1);
  if (!after)
    return false;
  before = after.next_sibling();
  return true;
}

}  // namespace

NodePath PathOf(pugi::xml_node node) {
  NodePath path;
  for (; node && node.parent(); node = node.parent())
    path.push_back(PositionOf(node));
  std::reverse(path.begin(), path.end());
  return path;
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

pugi::xml_node InsertAt(pugi::xml_node root, const NodePath& path, pugi::xml_node_type type,
                        const char* name, const char* value) {
  pugi::xml_node parent, before;
  if (!InsertionPlace(root, path, parent, before))
    return pugi::xml_node();
  pugi::xml_node node = before ? parent.insert_child_before(type, before) : parent.append_child(type);
  if (node && *name)
    node.set_name(name);
  if (node && *value)
    node.set_value(value);
  return node;
}

pugi::xml_node InsertCopyAt(pugi::xml_node root, const NodePath& path, pugi::xml_node tree) {
  pugi::xml_node parent, before;
  if (!InsertionPlace(root, path, parent, before))
    return pugi::xml_node();
  return before ? parent.insert_copy_before(tree, before) : parent.append_copy(tree);
}

}  // namespace pavona
