// How deep elements nest. Skins nest a page's objects a few levels deep; a file nested
// thousands deep is refused where its depth would cost minutes and gigabytes, and every walk
// over a file's elements is made without recursion.
#pragma once

#include <pugixml.hpp>

namespace pavona {

// The most levels elements may nest below a page, or below a template's element.
inline constexpr int kMaxNestingLevels = 1000;

// The first element in document order that lies more than levels below top (top's children
// are one level below it), or none.
pugi::xml_node FirstElementDeeperThan(pugi::xml_node top, int levels);

}  // namespace pavona
