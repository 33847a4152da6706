/*
 * Hands out each entry's element, resolving its path only on the first request and reusing that
 * node afterwards.
 */
#include "overlay/page_entries.h"

namespace pavona {

PageEntries::PageEntries(SkinDocument& document, std::vector<std::string> paths,
                         std::vector<pugi::xml_node> known)
    : document_(document), paths_(std::move(paths)), elements_(std::move(known)) {
  // Pads with null nodes, or cuts known down, so each path has exactly one slot.
  elements_.resize(paths_.size());
}

pugi::xml_node PageEntries::element(std::size_t n) {
  if (!elements_[n])
    elements_[n] = ResolveElementPath(document_, paths_[n]);
  return elements_[n];
}

ElementValues PageEntries::values(std::size_t n) {
  const pugi::xml_node found = element(n);
  // One MarkupWords serves every entry; the first values call makes it.
  if (!words_)
    words_ = std::make_unique<MarkupWords>(&document_);
  return ElementValues(found, *words_);
}

void PageEntries::push_back(std::string path) {
  paths_.push_back(std::move(path));
  elements_.emplace_back();
}

}  // namespace pavona
