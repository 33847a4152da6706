// Keeps the page element's WIDTH and HEIGHT in step with the page picture, asking first.
#pragma once

#include <functional>
#include <string>

#include "document/skin_document.h"

namespace pavona {

// Compares the texts of WIDTH and HEIGHT of the element the page record names with the
// picture's size; for each that differs asks askYesNo and, on yes, writes the picture's value.
void CheckPageImageSize(const SkinDocument& document, const std::string& pageRecord, int width,
                        int height, const std::function<bool(const std::string&)>& askYesNo);

}  // namespace pavona
