#include "document/change_set.h"

#include "document/skin_error.h"

namespace pavona {

namespace {

SkinError LostNode() {
  return SkinError("The undo history no longer matches the document");
}

// A copied tree holds at least one page of pugixml's allocator.
constexpr std::size_t kTreePageBytes = 32768;

std::size_t StringBytes(const std::string& text) {
  // Short texts live inside the string object.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

}  // namespace

bool ChangeSet::ChangesNothing() const {
  for (const Change& change : changes_) {
    const auto* text = std::get_if<TextChange>(&change);
    if (!text || !(text->before == text->after))
      return false;
  }
  return true;
}

void ChangeSet::AddInserted(pugi::xml_node node) {
  AddNode(node, true);
}

void ChangeSet::AddRemoving(pugi::xml_node node) {
  AddNode(node, false);
}

void ChangeSet::AddNode(pugi::xml_node node, bool inserted) {
  NodeChange change;
  change.inserted = inserted;
  change.path = PathOf(node);
  if (node.first_child() || node.first_attribute()) {
    auto tree = std::make_shared<pugi::xml_document>();
    tree->append_copy(node);
    change.tree = std::move(tree);
  } else {
    change.type = node.type();
    change.name = node.name();
    change.value = node.value();
  }
  IndexAll();
  Unfold(change.path);
  changes_.emplace_back(std::move(change));
}

void ChangeSet::AddTextReplaced(pugi::xml_node element, const TextContent& before) {
  AddText(TextChange{PathOf(element), before, TextContent::Of(element)});
}

void ChangeSet::AddText(TextChange change) {
  IndexAll();
  const auto found = foldable_.find(change.path);
  if (found != foldable_.end()) {
    std::get<TextChange>(changes_[found->second]).after = std::move(change.after);
    return;
  }
  if (change.before == change.after)
    return;  // the same text written again
  foldable_.emplace(change.path, changes_.size());
  changes_.emplace_back(std::move(change));
}

void ChangeSet::IndexAll() {
  if (indexed_)
    return;
  foldable_.clear();
  for (std::size_t n = 0; n < changes_.size(); ++n) {
    if (const auto* text = std::get_if<TextChange>(&changes_[n]))
      foldable_[text->path] = n;
    else
      Unfold(std::get<NodeChange>(changes_[n]).path);
  }
  indexed_ = true;
}

void ChangeSet::Unfold(const NodePath& path) {
  // A node inserted or removed at position k of its parent moves the siblings from k on, with
  // everything below them: in path order, one run from parent + [k] to the parent's end.
  if (path.empty())
    return;
  const auto first = foldable_.lower_bound(path);
  NodePath parentEnd(path.begin(), path.end() - 1);
  auto last = foldable_.end();
  if (!parentEnd.empty()) {
    ++parentEnd.back();
    last = foldable_.lower_bound(parentEnd);
  }
  foldable_.erase(first, last);
}

void ChangeSet::Append(ChangeSet&& later) {
  changes_.reserve(changes_.size() + later.changes_.size());
  for (Change& change : later.changes_) {
    if (auto* text = std::get_if<TextChange>(&change)) {
      AddText(std::move(*text));
    } else {
      IndexAll();
      Unfold(std::get<NodeChange>(change).path);
      changes_.emplace_back(std::move(change));
    }
  }
  later.changes_.clear();
  later.foldable_.clear();
}

void ChangeSet::Undo(pugi::xml_node documentNode) const {
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    if (const auto* text = std::get_if<TextChange>(&*change)) {
      PutText(documentNode, text->path, text->before);
    } else {
      const NodeChange& node = std::get<NodeChange>(*change);
      if (node.inserted)
        Remove(documentNode, node.path);
      else
        Insert(documentNode, node);
    }
  }
}

void ChangeSet::Redo(pugi::xml_node documentNode) const {
  for (const Change& change : changes_) {
    if (const auto* text = std::get_if<TextChange>(&change)) {
      PutText(documentNode, text->path, text->after);
    } else {
      const NodeChange& node = std::get<NodeChange>(change);
      if (node.inserted)
        Insert(documentNode, node);
      else
        Remove(documentNode, node.path);
    }
  }
}

void ChangeSet::Insert(pugi::xml_node documentNode, const NodeChange& change) {
  const pugi::xml_node inserted =
      change.tree ? InsertCopyAt(documentNode, change.path, change.tree->first_child())
                  : InsertAt(documentNode, change.path, change.type, change.name.c_str(),
                             change.value.c_str());
  if (!inserted)
    throw LostNode();
}

void ChangeSet::Remove(pugi::xml_node documentNode, const NodePath& path) {
  const pugi::xml_node node = NodeAt(documentNode, path);
  if (!node || !node.parent().remove_child(node))
    throw LostNode();
}

void ChangeSet::PutText(pugi::xml_node documentNode, const NodePath& path,
                        const TextContent& content) {
  const pugi::xml_node element = NodeAt(documentNode, path);
  if (!element)
    throw LostNode();
  content.PutInto(element);
}

void ChangeSet::Compact() {
  foldable_.clear();
  indexed_ = false;
  changes_.shrink_to_fit();
}

std::size_t ChangeSet::MemoryBytes() const {
  std::size_t bytes = changes_.capacity() * sizeof(Change);
  for (const Change& change : changes_) {
    if (const auto* text = std::get_if<TextChange>(&change)) {
      bytes += text->path.capacity() * sizeof(NodePath::value_type);
      bytes += StringBytes(text->before.text) + StringBytes(text->after.text);
    } else {
      const NodeChange& node = std::get<NodeChange>(change);
      bytes += node.path.capacity() * sizeof(NodePath::value_type);
      bytes += StringBytes(node.name) + StringBytes(node.value);
      if (node.tree)
        bytes += sizeof(pugi::xml_document) + kTreePageBytes;
    }
  }
  return bytes + foldable_.size() * (sizeof(NodePath) + 4 * sizeof(void*) + sizeof(std::size_t));
}

}  // namespace pavona
