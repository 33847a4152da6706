// How deep elements may nest. Skins nest a page's objects a few levels deep; a page or a
// template nested thousands deep is refused where its depth would cost minutes and gigabytes.
// The file decides the depth, so it is found without recursion.
#pragma once

#include <pugixml.hpp>

namespace pavona {

// The most levels elements may nest below a page, or below a template's element.
inline constexpr int kMaxNestingLevels = 1000;

// The first element in document order that lies more than levels below top (top's children
// are one level below it), or none.
pugi::xml_node FirstElementDeeperThan(pugi::xml_node top, int levels);

}  // namespace pavona
