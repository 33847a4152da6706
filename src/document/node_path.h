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

// The node at path below root; an empty handle when the document has no such node.
pugi::xml_node NodeAt(pugi::xml_node root, const NodePath& path);

// Inserts a copy of node's content (or, for a childless node, a node of its type, name and
// value) so that it sits at path below root. Returns the new node, empty when the parent is
// missing or the position is beyond its last child.
pugi::xml_node InsertAt(pugi::xml_node root, const NodePath& path, pugi::xml_node_type type,
                        const char* name, const char* value);
pugi::xml_node InsertCopyAt(pugi::xml_node root, const NodePath& path, pugi::xml_node tree);

}  // namespace pavona
