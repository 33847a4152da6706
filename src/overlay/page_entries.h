// The entries of a page build as its builders share them: each element path with the element
// it names. The page walk already holds most of those elements; the builders take them from
// here instead of resolving every path again.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "document/skin_document.h"
#include "overlay/element_values.h"
#include "overlay/markup_words.h"

namespace pavona {

class PageEntries {
 public:
  // known[n], when not null, is the element paths[n] resolves to without creating anything;
  // known may be empty (nothing known).
  PageEntries(SkinDocument& document, std::vector<std::string> paths,
              std::vector<pugi::xml_node> known = {});

  std::size_t size() const { return paths_.size(); }
  const std::vector<std::string>& paths() const { return paths_; }
  const std::string& path(std::size_t n) const { return paths_[n]; }

  // ResolveElementPath(path(n)): the same element, created (with what leads to it) when
  // missing, at the moment a builder first asks, as resolving it there would. Later asks give
  // that element again: elements are only ever appended, so it stays the first of its name.
  pugi::xml_node element(std::size_t n);
  // element(n) read as the builders read it; what its markup holds is shared with the other
  // entries (nested entries hold each other's markup) for as long as these entries live.
  ElementValues values(std::size_t n);

  void push_back(std::string path);
  // Keeps the entries for which keep(path) holds, in order.
  template <typename Keep>
  void keepIf(Keep keep) {
    std::size_t kept = 0;
    for (std::size_t n = 0; n < paths_.size(); ++n)
      if (keep(paths_[n])) {
        if (kept != n) {
          paths_[kept] = std::move(paths_[n]);
          elements_[kept] = elements_[n];
        }
        ++kept;
      }
    paths_.resize(kept);
    elements_.resize(kept);
  }

 private:
  SkinDocument& document_;
  std::vector<std::string> paths_;
  std::vector<pugi::xml_node> elements_;
  std::unique_ptr<MarkupWords> words_;  // made when first asked
};

}  // namespace pavona
