// Where a node sits in its document as child positions from the document node. Unlike a node
// handle, a path stays meaningful after the node is removed and put back, so changes can be
// undone and redone in order.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <vector>

namespace pavona {

// Positions count every child node (text and declarations included), from 0.
using NodePath = std::vector<std::uint32_t>;

NodePath PathOf(pugi::xml_node node);

// PathOf for many nodes in a row, as a change writing every text of a page or of the skin
// asks in document order: the positions of the last node's ancestors are kept, so a node
// that follows them is counted from there instead of from its first sibling. Any change that
// adds, removes or moves an element makes the kept positions wrong: call Forget.
class PathFinder {
 public:
  NodePath PathOf(pugi::xml_node node);
  void Forget() { kept_.clear(); }

 private:
  struct Level {
    pugi::xml_node node;
    std::uint32_t position = 0;
  };
  std::vector<Level> kept_;  // the last node's ancestors from the top, and the node
  std::vector<pugi::xml_node> chain_;
};

// The child at position, or an empty handle past the last child.
pugi::xml_node ChildAt(pugi::xml_node parent, std::uint32_t position);

// The node at path below root; an empty handle when the document has no such node.
pugi::xml_node NodeAt(pugi::xml_node root, const NodePath& path);

// NodeAt for many paths in a row below one root, as undoing or redoing a change set asks:
// the nodes on the last path are kept, so a path that starts as the last one did is walked on
// from there, forwards or backwards. Any change that adds, removes or moves an element makes
// the kept nodes wrong: call Forget.
class NodeFinder {
 public:
  pugi::xml_node NodeAt(pugi::xml_node root, const NodePath& path);
  void Forget() { kept_.clear(); }

 private:
  struct Level {
    pugi::xml_node node;
    std::uint32_t position = 0;
  };
  pugi::xml_node root_;
  std::vector<Level> kept_;  // the nodes on the last path, from the top
};

}  // namespace pavona
