// Which of the page builders' words an element's markup (ElementMarkup) contains, found from
// the names and texts of the element and its descendants without serialising them. The answer
// of each element holding elements is kept and reused by its ancestors, so a page of nested
// entries costs one pass over its elements instead of one serialisation of every subtree per
// builder.
#pragma once

#include <pugixml.hpp>

#include <bitset>
#include <optional>
#include <string>
#include <unordered_map>

#include "document/document_change.h"

namespace pavona {

class SkinDocument;

class MarkupWords {
 public:
  static constexpr std::size_t kCapacity = 128;
  using Set = std::bitset<kCapacity>;

  // The number of a word the builders look for; none for any other word. A word is a run of
  // capital letters, or one in angle brackets (an opening tag without attributes).
  static std::optional<std::size_t> Number(const char* word);

  // Without a document the answers are kept until the object goes. With one, the object
  // listens to the document's changes while it lives (passing each on to the observer set
  // before) and forgets the answers a change makes stale.
  explicit MarkupWords(SkinDocument* watched = nullptr);
  ~MarkupWords();
  MarkupWords(const MarkupWords&) = delete;
  MarkupWords& operator=(const MarkupWords&) = delete;

  // The words ElementMarkup(element) contains now.
  Set Of(pugi::xml_node element);

 private:
  void Forget(const DocumentChange& change);
  // The words in the element's own markup: its tags, attributes and the nodes below it that
  // are not elements; each child element stands as "<>".
  Set OwnWords(pugi::xml_node element);

  SkinDocument* watched_;
  ChangeObserver passedOn_;
  std::unordered_map<const void*, Set> known_;  // elements with child elements
  std::string own_;
};

}  // namespace pavona
