/*
 * Gives elements chainable value adders and mark filtering, and resolves underscore-joined element
 * paths within the tree.
 */
#include "skin_model.h"

#include <algorithm>

namespace pavona::sample {

Element& Element::add(const std::string& valueName, const std::string& text) {
  values.push_back({valueName, text});
  return *this;
}

Element& Element::add(const std::string& valueName, int number) {
  return add(valueName, std::to_string(number));
}

// Only marks already on the element are tagged; marks pushed after this call still show on every
// picture.
Element& Element::only(const std::vector<std::string>& pictures) {
  for (Mark& mark : marks)
    mark.onlyOn = pictures;
  return *this;
}

const Element* FindElement(const Element& root, const std::string& path) {
  const Element* current = &root;
  std::size_t start = 0;
  // Each '_' ends one child name, so "SCREENS_MAIN_MENU" walks root, SCREENS, MAIN, MENU. The
  // first name not found among the children yields nullptr.
  while (current && start <= path.size()) {
    const std::size_t end = std::min(path.find('_', start), path.size());
    const std::string name = path.substr(start, end - start);
    const Element* next = nullptr;
    for (const Element& child : current->children)
      if (child.name == name) {
        next = &child;
        break;
      }
    current = next;
    start = end + 1;
  }
  return current;
}

}  // namespace pavona::sample
