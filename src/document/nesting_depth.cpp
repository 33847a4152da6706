/*
 * Walks top's subtree in document order with a depth counter instead of recursion, so a deeply
 * nested file cannot exhaust the stack.
 */
#include "document/nesting_depth.h"

namespace pavona {

pugi::xml_node FirstElementDeeperThan(pugi::xml_node top, int levels) {
  int depth = 0;
  pugi::xml_node node = top.first_child();
  if (node)
    depth = 1;
  while (node) {
    if (node.type() == pugi::node_element && depth > levels)
      return node;
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // Climbs until an ancestor has a next sibling; getting back to top ends the walk.
    while (node != top && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == top)
      break;
    node = node.next_sibling();
  }
  return pugi::xml_node();
}

}  // namespace pavona
