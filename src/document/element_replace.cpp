#include "document/element_replace.h"

#include "document/skin_error.h"

namespace pavona {

pugi::xml_node ReplaceElement(SkinDocument& document, pugi::xml_node old,
                              pugi::xml_node replacement) {
  const pugi::xml_node root = document.WorkingRoot();
  if (old.type() != pugi::node_element || old == root || old.root() != root.root())
    throw SkinError("Only an element inside the skin can be replaced");
  if (replacement.type() != pugi::node_element)
    throw SkinError("Only an element can take an element's place");
  pugi::xml_node parent = old.parent();
  const pugi::xml_node copy = parent.insert_copy_before(replacement, old);
  if (!copy)
    throw SkinError("Cannot copy the element <" + std::string(replacement.name()) + ">");
  parent.remove_child(old);
  return copy;
}

}  // namespace pavona
