#include "document/document_edit.h"

#include "document/skin_document.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

// Names the editor may create: ASCII letters, digits, "-" and ".", starting with a letter.
// Anything else would make the saved file unreadable (or not encodable in its code page).
bool IsCreatableName(const std::string& name) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (name.empty() || !letter(name[0]))
    return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.')
      return false;
  return true;
}

bool IsBlankText(pugi::xml_node node) {
  if (node.type() != pugi::node_pcdata)
    return false;
  for (const char* c = node.value(); *c; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r')
      return false;
  return true;
}

// The document node is in (none for a node of no loaded document), which finds what it keeps
// of the file before anything there changes. Found once for each change, which reports to it.
SkinDocument* PrepareChange(pugi::xml_node node) {
  SkinDocument* document = SkinDocument::Holding(node);
  if (document)
    document->Source().PrepareChange(node);
  return document;
}

void Report(SkinDocument* document, const DocumentChange& change) {
  if (document)
    document->Report(change);
}

// gap: the blanks before the element it takes the place of, if any.
pugi::xml_node Restore(SkinDocument* document, pugi::xml_node placed,
                       const DetachedElement& detached, const std::string& gap = std::string()) {
  if (!placed)
    throw SkinError(std::string("Cannot insert the element <") + detached.element().name() + ">");
  if (document)
    document->Source().RememberRestored(placed, detached, gap);
  return placed;
}

}  // namespace

void SetElementText(pugi::xml_node element, const std::string& text, EmptyText empty) {
  pugi::xml_node content = element.first_child();
  const std::string old = content.value();
  const bool hadTextNode = content.type() == pugi::node_pcdata;
  const bool keepNode = !text.empty() || empty == EmptyText::Kept;
  // An empty text is held in the form asked for; other content is never removed for it.
  const bool sameForm = !text.empty() || keepNode == hadTextNode || (content && !hadTextNode);
  if (old == text && sameForm)
    return;
  SkinDocument* document = PrepareChange(element);
  if (!keepNode) {
    while (element.first_child())
      element.remove_child(element.first_child());
  } else {
    if (!content)
      content = element.append_child(pugi::node_pcdata);
    content.set_value(text.c_str());
  }
  DocumentChange change;
  change.kind = DocumentChange::Kind::TextSet;
  change.element = element;
  change.oldText = old;
  change.newText = text;
  change.hadTextNode = hadTextNode;
  change.hasTextNode = keepNode;
  Report(document, change);
}

pugi::xml_node CreateChildElement(pugi::xml_node parent, const std::string& name) {
  if (!IsCreatableName(name))
    throw SkinError("'" + name + "' is not a valid element name");
  SkinDocument* document = PrepareChange(parent);
  // The blank content of an empty element was its indentation; it goes once the element
  // holds elements, or it would become text mixed with them.
  const pugi::xml_node only = parent.first_child();
  if (only && !only.next_sibling() && IsBlankText(only))
    SetElementText(parent, "");
  const pugi::xml_node child = parent.append_child(name.c_str());
  if (!child)
    throw SkinError("Cannot create the element <" + name + ">");
  DocumentChange change;
  change.kind = DocumentChange::Kind::ElementCreated;
  change.element = child;
  Report(document, change);
  return child;
}

std::shared_ptr<DetachedElement> DetachCopy(pugi::xml_node element) {
  auto detached = std::make_shared<DetachedElement>();
  detached->copy.append_copy(element);
  // An element of a loaded document keeps its text in the file; another is written in the
  // file's layout when it is saved.
  if (const SkinDocument* document = SkinDocument::Holding(element))
    document->Source().RenderElement(element, detached->sourceGap, detached->sourceText);
  return detached;
}

std::shared_ptr<const DetachedElement> RemoveElement(pugi::xml_node element) {
  std::shared_ptr<const DetachedElement> detached = DetachCopy(element);
  DocumentChange change;
  change.kind = DocumentChange::Kind::ElementRemoved;
  change.parent = element.parent();
  change.nextSibling = element.next_sibling();
  change.element = change.parent;
  change.detached = detached;
  change.parent.remove_child(element);
  Report(SkinDocument::Holding(change.parent), change);
  return detached;
}

pugi::xml_node InsertElement(pugi::xml_node parent, pugi::xml_node nextSibling,
                             const DetachedElement& detached) {
  SkinDocument* document = PrepareChange(parent);
  const pugi::xml_node placed =
      Restore(document,
              nextSibling ? parent.insert_copy_before(detached.element(), nextSibling)
                          : parent.append_copy(detached.element()),
              detached);
  DocumentChange change;
  change.kind = DocumentChange::Kind::ElementCreated;
  change.element = placed;
  Report(document, change);
  return placed;
}

pugi::xml_node SwapElement(pugi::xml_node element, const DetachedElement& replacement) {
  std::shared_ptr<const DetachedElement> old = DetachCopy(element);
  SkinDocument* document = SkinDocument::Holding(element);
  pugi::xml_node parent = element.parent();
  const pugi::xml_node placed =
      Restore(document, parent.insert_copy_before(replacement.element(), element), replacement,
              old->sourceGap);
  parent.remove_child(element);
  DocumentChange change;
  change.kind = DocumentChange::Kind::ElementReplaced;
  change.element = placed;
  change.parent = parent;
  change.detached = old;
  Report(document, change);
  return placed;
}

}  // namespace pavona
