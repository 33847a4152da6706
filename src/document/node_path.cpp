/*
 * A NodePath lists, from the root down, each ancestor's index among its siblings, counting nodes
 * of every kind. PathOf and NodeAt turn a node into a path and back by counting siblings from the
 * first. PathFinder and NodeFinder give the same results but keep the chain from their previous
 * call. Nodes asked for one after another then reuse the shared prefix and count on from the last
 * sibling seen.
 */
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
  // The node without a parent adds no entry, so a node whose parent is that top node gives one
  // position, and a null node gives an empty path.
  for (; node && node.parent(); node = node.parent())
    path.push_back(PositionOf(node));
  std::reverse(path.begin(), path.end());
  return path;
}

NodePath PathFinder::PathOf(pugi::xml_node node) {
  chain_.clear();
  for (; node && node.parent(); node = node.parent())
    chain_.push_back(node);
  std::reverse(chain_.begin(), chain_.end());
  NodePath path(chain_.size());
  std::size_t level = 0;
  // The ancestors shared with the last node keep their positions.
  while (level < chain_.size() && level < kept_.size() && kept_[level].node == chain_[level])
    path[level] = kept_[level].position, ++level;
  // A later sibling of the last node's ancestor at this level counts on from it.
  std::uint32_t position = 0;
  bool counted = false;
  if (level < chain_.size() && level < kept_.size()) {
    // For example, if the last path was [0,3] and this one is [0,5], the walk starts at the kept
    // node at position 3 and steps forward twice. A wanted node before the kept one is never met,
    // and is then counted from its first sibling.
    std::uint32_t n = kept_[level].position;
    for (pugi::xml_node at = kept_[level].node; at; at = at.next_sibling(), ++n) {
      if (at == chain_[level]) {
        position = n;
        counted = true;
        break;
      }
    }
  }
  // Levels below the point where the chains part no longer hold, so only the shared prefix stays
  // before the new levels are pushed.
  kept_.resize(level);
  for (; level < chain_.size(); ++level) {
    if (!counted)
      position = PositionOf(chain_[level]);
    // Only the first new level can count on from a kept sibling; deeper levels count from their
    // first sibling.
    counted = false;
    path[level] = position;
    kept_.push_back({chain_[level], position});
  }
  return path;
}

// Null when parent has no more than position children.
pugi::xml_node ChildAt(pugi::xml_node parent, std::uint32_t position) {
  pugi::xml_node child = parent.first_child();
  for (std::uint32_t n = 0; child && n < position; ++n)
    child = child.next_sibling();
  return child;
}

pugi::xml_node NodeAt(pugi::xml_node root, const NodePath& path) {
  pugi::xml_node node = root;
  for (std::uint32_t position : path) {
    // A path that runs past the tree gives a null node.
    if (!node)
      break;
    node = ChildAt(node, position);
  }
  return node;
}

pugi::xml_node NodeFinder::NodeAt(pugi::xml_node root, const NodePath& path) {
  // Kept levels belong to one tree, so a different root drops them all.
  if (root != root_) {
    kept_.clear();
    root_ = root;
  }
  std::size_t level = 0;
  while (level < path.size() && level < kept_.size() && kept_[level].position == path[level])
    ++level;
  // The kept node where the paths part: a sibling of the one wanted there.
  const bool fromSibling = level < path.size() && level < kept_.size();
  const Level sibling = fromSibling ? kept_[level] : Level();
  kept_.resize(level);
  pugi::xml_node node = level == 0 ? root : kept_.back().node;
  for (bool first = true; level < path.size(); ++level, first = false) {
    const std::uint32_t wanted = path[level];
    pugi::xml_node child;
    if (first && fromSibling && sibling.position < wanted) {
      child = sibling.node;
      for (std::uint32_t n = sibling.position; child && n < wanted; ++n)
        child = child.next_sibling();
    } else if (first && fromSibling && sibling.position - wanted < wanted) {
      child = sibling.node;
      for (std::uint32_t n = sibling.position; child && n > wanted; --n)
        child = child.previous_sibling();
    } else {
      child = ChildAt(node, wanted);
    }
    // A missing child ends the search with a null node; kept_ keeps the levels found so far.
    if (!child)
      return child;
    kept_.push_back({child, wanted});
    node = child;
  }
  return node;
}

}  // namespace pavona
