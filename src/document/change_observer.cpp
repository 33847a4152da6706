/*
 * Keeps one process-wide map from a document's root object to its observer. The Note functions
 * look up the root of the node they are given, so each edit reaches the observer of its own
 * document. TextContent captures an element's first child as a type and a value, and puts it back.
 */
#include "document/change_observer.h"

#include <unordered_map>

namespace pavona {

namespace {

// Keyed by the document node, which stays where it is for the life of its xml_document.
std::unordered_map<const void*, DocumentChangeObserver*>& Observers() {
  static std::unordered_map<const void*, DocumentChangeObserver*> observers;
  return observers;
}

}  // namespace

TextContent TextContent::Of(pugi::xml_node element) {
  TextContent content;
  if (const pugi::xml_node first = element.first_child()) {
    content.type = first.type();
    content.text = first.value();
  }
  return content;
}

void TextContent::PutInto(pugi::xml_node element) const {
  // Every child is removed, not just the first, so content made of several nodes is replaced
  // whole; with type node_null the element is left empty.
  while (element.first_child())
    element.remove_child(element.first_child());
  if (type != pugi::node_null)
    element.append_child(type).set_value(text.c_str());
}

void WatchDocument(const pugi::xml_document& document, DocumentChangeObserver* observer) {
  if (observer)
    Observers()[document.internal_object()] = observer;
  else
    Observers().erase(document.internal_object());
}

DocumentChangeObserver* ObserverOf(pugi::xml_node node) {
  const auto& observers = Observers();
  // When no document is watched, the root lookup is skipped.
  if (observers.empty())
    return nullptr;
  const auto found = observers.find(node.root().internal_object());
  return found == observers.end() ? nullptr : found->second;
}

void NoteInserted(pugi::xml_node node) {
  if (DocumentChangeObserver* observer = ObserverOf(node))
    observer->Inserted(node);
}

void NoteRemoving(pugi::xml_node node) {
  if (DocumentChangeObserver* observer = ObserverOf(node))
    observer->Removing(node);
}

void NoteTextReplaced(pugi::xml_node element, const TextContent& before) {
  if (DocumentChangeObserver* observer = ObserverOf(element))
    observer->TextReplaced(element, before);
}

}  // namespace pavona
