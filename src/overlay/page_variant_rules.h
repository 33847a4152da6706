// Several pages share one page element and differ only by their picture or page key; these
// rules decide which of the element's entries belong to the variant shown.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace pavona {

// Whether the entry whose markup is given is hidden on the page with that picture (lower
// case) and key. Words are matched case-sensitively anywhere in the markup; bracketed words
// match only the opening tag of that element.
bool PageVariantHides(const std::string& markup, const std::string& pageImageFile,
                      const QString& pageKey);
// The same, contains(word) telling whether the entry's markup holds word.
bool PageVariantHides(const std::function<bool(const char*)>& contains,
                      const std::string& pageImageFile, const QString& pageKey);

// Every word the rules look for.
std::vector<const char*> PageVariantWords();

}  // namespace pavona
