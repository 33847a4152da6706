// Several pages share one page element and differ only by their picture or page key; these
// rules decide which of the element's entries belong to the variant shown.
#pragma once

#include <QString>
#include <string>

namespace pavona {

// Whether the entry whose markup is given is hidden on the page with that picture (lower
// case) and key. Words are matched case-sensitively anywhere in the markup; bracketed words
// match only the opening tag of that element.
bool PageVariantHides(const std::string& markup, const std::string& pageImageFile,
                      const QString& pageKey);

}  // namespace pavona
