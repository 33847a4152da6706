// Indexing the builders' fixed lists: an index past the end is the skin's fault (more
// elements than pictures), reported to the user rather than read past the end.
#pragma once

#include <string>
#include <vector>

#include "document/skin_error.h"

namespace pavona {

template <typename T>
const T& ListItem(const std::vector<T>& list, std::size_t index) {
  if (index >= list.size())
    throw SkinError("List index out of bounds (" + std::to_string(index) + ")");
  return list[index];
}

}  // namespace pavona
