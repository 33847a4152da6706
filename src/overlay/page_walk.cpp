#include "overlay/page_walk.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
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

// A name that a path spells so that resolving it finds this very name.
bool ResolvesAsSpelled(std::string_view name) {
  for (const char c : name)
    if (c == '_' || (c >= 'a' && c <= 'z'))
      return false;
  return true;
}

}  // namespace

std::vector<std::string> PageWalk(const SkinDocument& document, const std::string& root,
                                  bool firstLevel) {
  return PageWalkEntries(document, root, firstLevel).paths();
}

PageEntries PageWalkEntries(const SkinDocument& document, const std::string& root,
                            bool firstLevel) {
  std::vector<std::string> paths;
  std::vector<pugi::xml_node> found;
  // An explicit stack rather than recursion: a skin nested arbitrarily deep cannot exhaust
  // the call stack. Each entry is an element, its depth, its path and whether resolving that
  // path finds it.
  struct Pending {
    pugi::xml_node element;
    int depth;
    std::string path;
    bool resolvable;
  };
  std::vector<Pending> stack;
  std::unordered_set<std::string_view> seen;
  const auto pushChildren = [&](const Pending& parent) {
    // Resolving finds the first element of a name among its siblings.
    seen.clear();
    const std::size_t first = stack.size();
    for (pugi::xml_node child = parent.element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element)
        continue;
      const std::string_view name = child.name();
      const bool firstOfName = seen.insert(name).second;
      stack.push_back({child, parent.depth + 1, parent.path + "_" + child.name(),
                       parent.resolvable && firstOfName && ResolvesAsSpelled(name)});
    }
    // Reversed so that they come off the stack in document order.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  };
  pushChildren({ResolveElementPath(document, root), 0, root, true});
  while (!stack.empty()) {
    Pending next = std::move(stack.back());
    stack.pop_back();
    if (Collects(next.element, next.depth, firstLevel)) {
      paths.push_back(next.path);
      found.push_back(next.resolvable ? next.element : pugi::xml_node());
    }
    pushChildren(next);
  }
  if (paths.empty())
    return PageEntries(document, {root});
  return PageEntries(document, std::move(paths), std::move(found));
}

}  // namespace pavona
