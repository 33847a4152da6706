#include "overlay/page_walk.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "document/nesting_depth.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

// Each entry's path spells every level above it, so a page nested thousands deep makes paths
// whose total length grows with the square of the depth: such a page is refused instead of
// taking minutes and gigabytes.
constexpr int kMaxPageDepth = kMaxNestingLevels;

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

// The walk's paths, and for each the element that resolving it gives when the walk knows it
// (else none).
struct Walked {
  std::vector<std::string> paths;
  std::vector<pugi::xml_node> found;
};

Walked Walk(const SkinDocument& document, const std::string& root, bool firstLevel) {
  Walked walked;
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
    if (parent.depth >= kMaxPageDepth && parent.element.find_child([](pugi::xml_node child) {
          return child.type() == pugi::node_element;
        }))
      throw SkinError("The page " + root + " nests its elements more than " +
                      std::to_string(kMaxPageDepth) + " levels deep: it cannot be shown");
    // Resolving finds the first element of a name among its siblings. The names before a
    // child are gathered only when a child to walk needs them: most containers hold only
    // values. (Clearing costs the table's size even when empty.)
    if (!seen.empty())
      seen.clear();
    pugi::xml_node gathered = parent.element.first_child();
    const std::size_t first = stack.size();
    for (pugi::xml_node child = parent.element.first_child(); child; child = child.next_sibling()) {
      // A text element is never collected and holds no elements to walk.
      if (child.type() != pugi::node_element || IsTextElement(child))
        continue;
      const std::string_view name = child.name();
      bool resolvable = parent.resolvable && ResolvesAsSpelled(name);
      if (resolvable) {
        for (; gathered != child; gathered = gathered.next_sibling())
          if (gathered.type() == pugi::node_element)
            seen.insert(gathered.name());
        resolvable = seen.count(name) == 0;
      }
      stack.push_back({child, parent.depth + 1, parent.path + "_" + child.name(), resolvable});
    }
    // Reversed so that they come off the stack in document order.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  };
  pushChildren({ResolveElementPath(document, root), 0, root, true});
  while (!stack.empty()) {
    Pending next = std::move(stack.back());
    stack.pop_back();
    if (Collects(next.element, next.depth, firstLevel)) {
      walked.found.push_back(next.resolvable ? next.element : pugi::xml_node());
      pushChildren(next);
      walked.paths.push_back(std::move(next.path));
    } else {
      pushChildren(next);
    }
  }
  if (walked.paths.empty())
    walked = {{root}, {}};
  return walked;
}

}  // namespace

std::vector<std::string> PageWalk(const SkinDocument& document, const std::string& root,
                                  bool firstLevel) {
  return Walk(document, root, firstLevel).paths;
}

PageEntries PageWalkEntries(SkinDocument& document, const std::string& root, bool firstLevel) {
  Walked walked = Walk(document, root, firstLevel);
  return PageEntries(document, std::move(walked.paths), std::move(walked.found));
}

}  // namespace pavona
