#include "document/element_replace.h"

#include "document/document_edit.h"
#include "document/skin_error.h"

namespace pavona {

pugi::xml_node ReplaceElement(SkinDocument& document, pugi::xml_node old,
                              pugi::xml_node replacement) {
  const pugi::xml_node root = document.WorkingRoot();
  if (old.type() != pugi::node_element || old == root || old.root() != root.root())
    throw SkinError("Only an element inside the skin can be replaced");
  if (replacement.type() != pugi::node_element)
    throw SkinError("Only an element can take an element's place");
  // Through the document's own edit, so the change is reported and the element's old text
  // comes back byte for byte when it is put back.
  return SwapElement(old, *DetachCopy(replacement));
}

}  // namespace pavona
