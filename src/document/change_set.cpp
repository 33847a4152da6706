/*
 * Records document changes as text entries (a path with the text before and after) and element
 * entries (created, removed or replaced, with detached copies), and replays them by path through
 * the edit functions. Text sets to the same element fold into one entry through foldable_, a list
 * of text-entry indices sorted by path. An element change first erases from that list every entry
 * whose element it may shift. Undo walks the entries newest first and Redo oldest first. Both
 * resolve text paths through one NodeFinder, which is forgotten at every element change.
 */
#include "document/change_set.h"

#include <algorithm>

#include "document/document_edit.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

using Kind = DocumentChange::Kind;

SkinError LostNode() {
  return SkinError("The undo history no longer matches the document");
}

// Resolves a path and requires that it names an element. A path that lands on nothing or on a text
// node means the document no longer matches the history, and this is reported as a SkinError.
pugi::xml_node ElementAt(pugi::xml_node documentNode, const NodePath& path,
                         NodeFinder* finder = nullptr) {
  const pugi::xml_node node =
      finder ? finder->NodeAt(documentNode, path) : NodeAt(documentNode, path);
  if (node.type() != pugi::node_element)
    throw LostNode();
  return node;
}

EmptyText HeldAs(bool textNode) {
  return textNode ? EmptyText::Kept : EmptyText::Removed;
}

// The number of children, which is where a new last child goes.
std::uint32_t ChildCount(pugi::xml_node parent) {
  std::uint32_t count = 0;
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    ++count;
  return count;
}

// A copied tree holds at least one page of pugixml's allocator.
constexpr std::size_t kTreePageBytes = 32768;

// Counts only heap storage: a capacity above 15 counts as heap storage plus one byte for the
// terminator. For example, a capacity of 40 counts 41 bytes and a capacity of 10 counts 0.
std::size_t StringBytes(const std::string& text) {
  // Short texts live inside the string object.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// An estimate: the struct, one allocator page for the copied tree, and the source text; sourceGap
// is not counted.
std::size_t DetachedBytes(const std::shared_ptr<const DetachedElement>& detached) {
  return detached ? sizeof(DetachedElement) + kTreePageBytes + StringBytes(detached->sourceText)
                  : 0;
}

}  // namespace

bool ChangeSet::ChangesNothing() const {
  for (const Change& change : changes_) {
    const auto* text = std::get_if<TextChange>(&change);
    // An element entry always changes something; a text entry changes nothing only when both its
    // text and its held form are unchanged.
    if (!text || text->before != text->after || text->beforeHeld != text->afterHeld)
      return false;
  }
  return true;
}

void ChangeSet::Add(const DocumentChange& change, PathFinder* paths) {
  // Element changes shift node positions, so the positions paths has cached are dropped before any
  // path is computed; text sets leave those positions valid.
  if (paths && change.kind != Kind::TextSet)
    paths->Forget();
  switch (change.kind) {
    case Kind::TextSet:
      AddText(TextChange{paths ? paths->PathOf(change.element) : PathOf(change.element),
                         change.oldText, change.newText, change.hadTextNode, change.hasTextNode});
      break;
    case Kind::ElementCreated: {
      ElementChange created;
      created.path = PathOf(change.element);
      // An element with children or attributes is kept as a full copy; a bare one is kept only by
      // name and rebuilt in Create.
      if (change.element.first_child() || change.element.first_attribute())
        created.put = DetachCopy(change.element);
      else
        created.name = change.element.name();
      AddElement(std::move(created));
      break;
    }
    case Kind::ElementRemoved: {
      ElementChange removed;
      removed.kind = ElementChange::Kind::Removed;
      removed.path = PathOf(change.parent);
      const pugi::xml_node next = change.nextSibling;
      // The removed element's old index is now the next sibling's index, because the siblings
      // shifted down by one, or the parent's child count when it was the last child. For example,
      // removing child 2 of 5 moves the old child 3 to index 2.
      removed.path.push_back(next ? PathOf(next).back() : ChildCount(change.parent));
      removed.taken = change.detached;
      AddElement(std::move(removed));
      break;
    }
    case Kind::ElementReplaced: {
      ElementChange replaced;
      replaced.kind = ElementChange::Kind::Replaced;
      replaced.path = PathOf(change.element);
      replaced.taken = change.detached;
      replaced.put = DetachCopy(change.element);
      AddElement(std::move(replaced));
      break;
    }
  }
}

void ChangeSet::AddText(TextChange change) {
  // After Compact the index is stale, so it is rebuilt here before use.
  IndexAll();
  const auto fold = [&](std::size_t entry) {
    auto& found = std::get<TextChange>(changes_[entry]);
    if (found.path != change.path)
      return false;
    found.after = std::move(change.after);
    found.afterHeld = change.afterHeld;
    return true;
  };
  // A set appended to one of the same texts folds them in the same order.
  const std::size_t next = lastFolded_ + 1;
  // lastFolded_ starts at the largest size_t, so next wraps to 0 on the first set. Repeating a
  // pass over the same texts in the same order therefore folds without a search.
  if (next < foldable_.size() && fold(foldable_[next])) {
    lastFolded_ = next;
    return;
  }
  const auto at = FoldableAt(change.path);
  if (at != foldable_.end() && fold(*at)) {
    lastFolded_ = static_cast<std::size_t>(at - foldable_.begin());
    return;
  }
  if (change.before == change.after && change.beforeHeld == change.afterHeld)
    return;  // the same text written again
  // at is the sorted place for this path, so foldable_ stays ordered by path.
  foldable_.insert(at, changes_.size());
  changes_.emplace_back(std::move(change));
}

std::vector<std::size_t>::iterator ChangeSet::FoldableAt(const NodePath& path) {
  const auto before = [this](std::size_t entry, const NodePath& wanted) {
    return std::get<TextChange>(changes_[entry]).path < wanted;
  };
  // Texts mostly come in document order: past the last entry is checked first.
  if (foldable_.empty() || before(foldable_.back(), path))
    return foldable_.end();
  return std::lower_bound(foldable_.begin(), foldable_.end(), path, before);
}

void ChangeSet::AddElement(ElementChange change) {
  IndexAll();
  // Text entries from this path on within its parent can no longer fold because their elements
  // have moved; the element entry itself never enters foldable_.
  Unfold(change.path);
  changes_.emplace_back(std::move(change));
}

void ChangeSet::IndexAll() {
  if (indexed_)
    return;
  foldable_.clear();
  for (std::size_t n = 0; n < changes_.size(); ++n) {
    const auto* text = std::get_if<TextChange>(&changes_[n]);
    if (!text) {
      // An element entry cuts off folding into the text entries before it, just as AddElement does
      // while recording.
      Unfold(std::get<ElementChange>(changes_[n]).path);
      continue;
    }
    // A later entry of the same path takes the earlier one's place.
    const auto at = FoldableAt(text->path);
    if (at != foldable_.end() && std::get<TextChange>(changes_[*at]).path == text->path)
      *at = n;
    else
      foldable_.insert(at, n);
  }
  indexed_ = true;
}

void ChangeSet::Unfold(const NodePath& path) {
  // An element put in or taken out at position k of its parent moves the siblings from k on,
  // with everything below them: in path order, one run from parent + [k] to the parent's end.
  if (path.empty())
    return;
  const auto first = FoldableAt(path);
  // For path [1,4], the run starts at the first entry not before [1,4] and ends before [2], the
  // first path past the parent. So [1,4], [1,4,0] and [1,7] are erased, while [1,3] and [2,0]
  // stay. A top-level path has no parent end, so its run goes to the end of the list.
  NodePath parentEnd(path.begin(), path.end() - 1);
  auto last = foldable_.end();
  if (!parentEnd.empty()) {
    ++parentEnd.back();
    last = FoldableAt(parentEnd);
  }
  foldable_.erase(first, last);
}

void ChangeSet::Append(ChangeSet&& later) {
  for (Change& change : later.changes_) {
    if (auto* text = std::get_if<TextChange>(&change))
      AddText(std::move(*text));
    else
      AddElement(std::move(std::get<ElementChange>(change)));
  }
  // later is left empty, and its foldable_ is cleared so it indexes no entries that are gone.
  later.changes_.clear();
  later.foldable_.clear();
}

void ChangeSet::Undo(pugi::xml_node documentNode) const {
  NodeFinder texts;
  // Reverse order, so each entry meets the document as it stood right after that change.
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    if (const auto* text = std::get_if<TextChange>(&*change)) {
      SetElementText(ElementAt(documentNode, text->path, &texts), text->before,
                     HeldAs(text->beforeHeld));
      continue;
    }
    // Element changes shift positions, so the positions the text finder has cached are dropped.
    texts.Forget();
    const ElementChange& element = std::get<ElementChange>(*change);
    switch (element.kind) {
      case ElementChange::Kind::Created:
        RemoveElement(ElementAt(documentNode, element.path));
        break;
      case ElementChange::Kind::Removed: {
        const pugi::xml_node parent =
            ElementAt(documentNode, NodePath(element.path.begin(), element.path.end() - 1));
        // The node now at the recorded index becomes the next sibling, so the element returns to
        // its old index.
        InsertElement(parent, ChildAt(parent, element.path.back()), *element.taken);
        break;
      }
      case ElementChange::Kind::Replaced:
        SwapElement(ElementAt(documentNode, element.path), *element.taken);
        break;
    }
  }
}

void ChangeSet::Redo(pugi::xml_node documentNode) const {
  NodeFinder texts;
  for (const Change& change : changes_) {
    if (const auto* text = std::get_if<TextChange>(&change)) {
      SetElementText(ElementAt(documentNode, text->path, &texts), text->after,
                     HeldAs(text->afterHeld));
      continue;
    }
    texts.Forget();
    const ElementChange& element = std::get<ElementChange>(change);
    switch (element.kind) {
      case ElementChange::Kind::Created:
        Create(documentNode, element);
        break;
      case ElementChange::Kind::Removed:
        RemoveElement(ElementAt(documentNode, element.path));
        break;
      case ElementChange::Kind::Replaced:
        SwapElement(ElementAt(documentNode, element.path), *element.put);
        break;
    }
  }
}

void ChangeSet::Create(pugi::xml_node documentNode, const ElementChange& change) {
  const pugi::xml_node parent =
      ElementAt(documentNode, NodePath(change.path.begin(), change.path.end() - 1));
  const std::uint32_t position = change.path.back();
  // A position equal to the child count appends. A larger one means the parent has fewer children
  // than when the change was recorded.
  if (position > ChildCount(parent))
    throw LostNode();
  const pugi::xml_node next = ChildAt(parent, position);
  if (change.put) {
    InsertElement(parent, next, *change.put);
    return;
  }
  DetachedElement empty;
  // An empty element is rebuilt from its name in a temporary DetachedElement, so that it is still
  // inserted and reported through InsertElement.
  empty.copy.append_child(change.name.c_str());
  InsertElement(parent, next, empty);
}

void ChangeSet::Compact() {
  foldable_.clear();
  // With indexed_ false, the next Add rebuilds foldable_ through IndexAll.
  indexed_ = false;
  changes_.shrink_to_fit();
}

std::size_t ChangeSet::MemoryBytes() const {
  std::size_t bytes = changes_.size() * sizeof(Change);
  for (const Change& change : changes_) {
    if (const auto* text = std::get_if<TextChange>(&change)) {
      bytes += text->path.capacity() * sizeof(NodePath::value_type);
      bytes += StringBytes(text->before) + StringBytes(text->after);
    } else {
      const ElementChange& element = std::get<ElementChange>(change);
      bytes += element.path.capacity() * sizeof(NodePath::value_type);
      bytes +=
          StringBytes(element.name) + DetachedBytes(element.taken) + DetachedBytes(element.put);
    }
  }
  return bytes + foldable_.capacity() * sizeof(std::size_t);
}

}  // namespace pavona
