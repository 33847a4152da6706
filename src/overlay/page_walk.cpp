#include "overlay/page_walk.h"

#include <utility>

namespace pavona {

namespace {

bool Collects(pugi::xml_node element, int depth, bool firstLevel) {
  if (IsTextElement(element))
    return false;
  if (depth == 1 && !firstLevel)
    return false;
  return depth % 2 == 1 || element.first_child();
}

}  // namespace

std::vector<std::string> PageWalk(const SkinDocument& document, const std::string& root,
                                  bool firstLevel) {
  std::vector<std::string> paths;
  // An explicit stack rather than recursion: a skin nested arbitrarily deep cannot exhaust
  // the call stack. Each entry is an element, its depth and its path.
  struct Pending {
    pugi::xml_node element;
    int depth;
    std::string path;
  };
  std::vector<Pending> stack;
  const auto pushChildren = [&stack](pugi::xml_node parent, int depth, const std::string& path) {
    // Pushed last to first so that they come off the stack in document order.
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element)
        stack.push_back({child, depth, path + "_" + child.name()});
  };
  pushChildren(ResolveElementPath(document, root), 1, root);
  while (!stack.empty()) {
    Pending next = std::move(stack.back());
    stack.pop_back();
    if (Collects(next.element, next.depth, firstLevel))
      paths.push_back(next.path);
    pushChildren(next.element, next.depth + 1, next.path);
  }
  if (paths.empty())
    paths.push_back(root);
  return paths;
}

}  // namespace pavona
