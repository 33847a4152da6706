// Collecting the element paths of a page's objects from the working document.
#pragma once

#include <string>
#include <vector>

#include "document/skin_document.h"
#include "overlay/page_entries.h"

namespace pavona {

// The paths of the containers below root, in document order, depth first. Depth counts from
// the root's children (1): an element at an odd depth is collected unless it is a text
// element; one at an even depth only when it also has a child node. Without firstLevel the
// root's children themselves are passed over (their descendants are not). Each path is root,
// "_" and the names from depth 1 down, spelled as in the document. When nothing is collected
// the result is {root}. Resolving root creates it when missing. Throws SkinError for a page
// whose elements nest more than 1000 levels below root.
std::vector<std::string> PageWalk(const SkinDocument& document, const std::string& root,
                                  bool firstLevel);

// PageWalk's paths, each with the element it found when resolving the path gives that very
// element: a name in upper case without "_", the first of that name among its siblings, all
// the way up. Other paths (a second element of one name, a name in lower case) are left to
// resolve when used.
PageEntries PageWalkEntries(SkinDocument& document, const std::string& root, bool firstLevel);

}  // namespace pavona
