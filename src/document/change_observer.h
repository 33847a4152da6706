// Every change of a watched XML document is told, as it happens, to that document's observer:
// the undo journal hears of each created element and each value text set this way.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace pavona {

// The content of an element that holds at most one piece of text.
struct TextContent {
  pugi::xml_node_type type = pugi::node_null;  // node_null: no content at all
  std::string text;

  static TextContent Of(pugi::xml_node element);
  // Replaces the element's whole content.
  void PutInto(pugi::xml_node element) const;
  bool operator==(const TextContent& other) const {
    return type == other.type && text == other.text;
  }
};

class DocumentChangeObserver {
 public:
  virtual ~DocumentChangeObserver() = default;
  // node was just inserted, with everything it holds.
  virtual void Inserted(pugi::xml_node node) = 0;
  // node is about to be removed.
  virtual void Removing(pugi::xml_node node) = 0;
  // element's text content was just replaced; before is what it held.
  virtual void TextReplaced(pugi::xml_node element, const TextContent& before) = 0;
};

// Tells observer about every change of document from now on (nullptr: nobody). One observer
// per document; the document must outlive its watch or be unwatched first.
void WatchDocument(const pugi::xml_document& document, DocumentChangeObserver* observer);

// The observer of the document node belongs to, or nullptr.
DocumentChangeObserver* ObserverOf(pugi::xml_node node);

// What the document's own operations call around each change.
void NoteInserted(pugi::xml_node node);
void NoteRemoving(pugi::xml_node node);
void NoteTextReplaced(pugi::xml_node element, const TextContent& before);

}  // namespace pavona
