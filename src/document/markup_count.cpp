#include "document/markup_count.h"

#include <cstring>

#include "document/skin_error.h"

namespace pavona {

void CheckMarkupCount(const std::string& text, const std::string& what) {
  // Jumps from tag to tag, and stops at the first one too many.
  std::size_t tags = 0;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
    if (!at)
      break;
    if (++tags > kMaxMarkupTags)
      throw SkinError("It holds more than the " + std::to_string(kMaxMarkupTags) + " tags " + what +
                      " may hold");
  }
}

}  // namespace pavona
