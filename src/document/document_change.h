// What one change of the working document did, as its observer is told: enough to undo it and
// to do it again. Every change goes through the functions in document_edit.h.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>

namespace pavona {

// An element taken out of the working document (removed or replaced): a copy of it and its
// bytes as the file would hold them, so putting it back restores the file's bytes exactly.
struct DetachedElement {
  pugi::xml_document copy;  // the element as the only child of copy
  std::string sourceText;   // its text in the file, in the file's layout (UTF-8)
  std::string sourceGap;    // the line break and indentation before it in the file

  pugi::xml_node element() const { return copy.first_child(); }
};

struct DocumentChange {
  enum class Kind {
    TextSet,          // element's text went from oldText to newText
    ElementCreated,   // element was added (by a lookup, or put back)
    ElementRemoved,   // detached was removed from parent, before nextSibling (none: last)
    ElementReplaced,  // detached stands where element is now
  };
  Kind kind = Kind::TextSet;
  pugi::xml_node element;
  std::string oldText;
  std::string newText;
  // Whether the element held a text node before and after a text set (an empty one included).
  bool hadTextNode = false;
  bool hasTextNode = false;
  pugi::xml_node parent;
  pugi::xml_node nextSibling;
  std::shared_ptr<const DetachedElement> detached;
};

using ChangeObserver = std::function<void(const DocumentChange&)>;

}  // namespace pavona
