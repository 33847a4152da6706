// Putting an element of another document in the place of an element of the working document.
#pragma once

#include <pugixml.hpp>

#include "document/skin_document.h"

namespace pavona {

// A copy of replacement, with its whole subtree, takes old's place among its siblings; old and
// its subtree leave the working document. Returns the copy. Throws SkinError when old is no
// element below the working document's root.
pugi::xml_node ReplaceElement(SkinDocument& document, pugi::xml_node old,
                              pugi::xml_node replacement);

}  // namespace pavona
