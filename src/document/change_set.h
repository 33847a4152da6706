// The changes one user action made to the working document, oldest first, each with what it
// replaced, so the action can be undone and redone. Changes are kept, not copies of the
// document: a value set again and again keeps one entry with its first and its latest text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <variant>
#include <vector>

#include "document/document_change.h"
#include "document/node_path.h"

namespace pavona {

class ChangeSet {
 public:
  bool empty() const { return changes_.empty(); }
  std::size_t size() const { return changes_.size(); }
  // Whether undoing would change nothing: every entry set a text back to what it was.
  bool ChangesNothing() const;

  // A change as the document reports it, just after it happened. A text set of an element set
  // before in this set folds into that entry, unless an element created, removed or replaced
  // since then moved or replaced the element.
  // paths, when given, finds the path of a text set (Add forgets its positions on every
  // change of elements).
  void Add(const DocumentChange& change, PathFinder* paths = nullptr);
  // Adds the changes of a later action after these, folding text sets as above.
  void Append(ChangeSet&& later);

  // Puts the document back as it was before the changes, newest first; Redo replays them.
  // Both go through the document's own edit functions, so a save afterwards writes the bytes
  // the file had. Both throw SkinError when the document does not hold the nodes the changes
  // name.
  void Undo(pugi::xml_node documentNode) const;
  void Redo(pugi::xml_node documentNode) const;

  // Drops what only recording needs.
  void Compact();
  // The heap memory the entries hold, approximately.
  std::size_t MemoryBytes() const;

 private:
  struct TextChange {
    NodePath path;
    std::string before;
    std::string after;
    // An empty text may be held as an empty text node: each side comes back in its own form.
    bool beforeHeld = false;
    bool afterHeld = false;
  };
  // An element created (put in), removed (taken out) or replaced. An element created empty is
  // kept by its name only.
  struct ElementChange {
    enum class Kind : std::uint8_t { Created, Removed, Replaced };
    Kind kind = Kind::Created;
    NodePath path;  // where the element is, or was before its removal
    std::string name;
    std::shared_ptr<const DetachedElement> taken;  // removed or replaced: what went out
    std::shared_ptr<const DetachedElement> put;    // created with content or replaced: came in
  };
  using Change = std::variant<ElementChange, TextChange>;

  void AddText(TextChange change);
  void AddElement(ElementChange change);
  void IndexAll();
  // The first place in foldable_ whose entry's path is not before path.
  std::vector<std::size_t>::iterator FoldableAt(const NodePath& path);
  // Forgets the text entries whose elements a change of the element at path moves or replaces.
  void Unfold(const NodePath& path);
  static void Create(pugi::xml_node documentNode, const ElementChange& change);

  // A deque: a change set of a global change grows by thousands of entries, never moved.
  std::deque<Change> changes_;
  // The text entries later sets may fold into, as indices into changes_ in the order of their
  // paths (mostly appended at the end: texts are written in document order); rebuilt on
  // demand after Compact.
  std::vector<std::size_t> foldable_;
  // Where in foldable_ the last text folded (the next may follow); at first before the start.
  std::size_t lastFolded_ = static_cast<std::size_t>(-1);
  bool indexed_ = true;
};

}  // namespace pavona
