// Compares two parsed documents node by node, as a save and reopen must keep them.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace pavona {

// The first difference between the trees, described with the path of the node where it is;
// empty when they hold the same nodes. Neighbouring text and CDATA nodes count as one text
// (a section may be written as text), an empty text and a blank beside other nodes count as none,
// and walking uses no recursion, so any depth is fine.
std::string FirstTreeDifference(const pugi::xml_node& before, const pugi::xml_node& after);

}  // namespace pavona
