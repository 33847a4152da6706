#include "document/markup_count.h"

#include <algorithm>

#include "document/skin_error.h"

namespace pavona {

void CheckMarkupCount(const std::string& text, const std::string& what) {
  const auto tags = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
  if (tags > kMaxMarkupTags)
    throw SkinError("It holds " + std::to_string(tags) + " tags, more than the " +
                    std::to_string(kMaxMarkupTags) + " " + what + " may hold");
}

}  // namespace pavona
