// The changes one user action made to a document, oldest first, each with what it replaced,
// so the action can be undone and redone. Changes are kept, not copies of the document: a
// value set again and again keeps one entry with its first and its latest text.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <variant>
#include <vector>

#include "document/change_observer.h"
#include "document/node_path.h"

namespace pavona {

class ChangeSet {
 public:
  bool empty() const { return changes_.empty(); }
  std::size_t size() const { return changes_.size(); }
  // Whether undoing would change nothing: every entry set a text back to what it was.
  bool ChangesNothing() const;

  void AddInserted(pugi::xml_node node);
  void AddRemoving(pugi::xml_node node);
  // A text set of an element set before in this set folds into that entry, unless an
  // insertion or removal since then moved or replaced the element.
  void AddTextReplaced(pugi::xml_node element, const TextContent& before);
  // Adds the changes of a later action after these, folding text sets as above.
  void Append(ChangeSet&& later);

  // Puts the document back as it was before the changes, newest first; Redo replays them.
  // Both throw SkinError when the document does not hold the nodes the changes name.
  void Undo(pugi::xml_node documentNode) const;
  void Redo(pugi::xml_node documentNode) const;

  // Drops what only recording needs.
  void Compact();
  // The heap memory the entries hold, approximately.
  std::size_t MemoryBytes() const;

 private:
  // A node inserted or removed: childless ones by type, name and text; larger ones as a copy.
  struct NodeChange {
    bool inserted = true;
    NodePath path;
    pugi::xml_node_type type = pugi::node_null;
    std::string name;
    std::string value;
    std::shared_ptr<const pugi::xml_document> tree;
  };
  struct TextChange {
    NodePath path;
    TextContent before;
    TextContent after;
  };
  using Change = std::variant<NodeChange, TextChange>;

  void AddNode(pugi::xml_node node, bool inserted);
  void AddText(TextChange change);
  void IndexAll();
  // Forgets the text entries whose elements a change of the node at path moves or replaces.
  void Unfold(const NodePath& path);
  static void Insert(pugi::xml_node documentNode, const NodeChange& change);
  static void Remove(pugi::xml_node documentNode, const NodePath& path);
  static void PutText(pugi::xml_node documentNode, const NodePath& path,
                      const TextContent& content);

  std::vector<Change> changes_;
  // The text entries later sets may fold into, by path; rebuilt on demand after Compact.
  std::map<NodePath, std::size_t> foldable_;
  bool indexed_ = true;
};

}  // namespace pavona
