#include "document/skin_document.h"

#include <utility>

#include "document/change_observer.h"
#include "document/skin_error.h"
#include "document/value_text.h"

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

pugi::xml_node ChildCreating(pugi::xml_node parent, const std::string& name) {
  if (name.empty())
    throw SkinError("An element name cannot be empty");
  pugi::xml_node child = parent.child(name.c_str());
  if (child)
    return child;
  if (!IsCreatableName(name))
    throw SkinError("'" + name + "' is not a valid element name");
  // The blank content of an empty element was its indentation; it goes once the element
  // holds elements, or it would become text mixed with them.
  const pugi::xml_node only = parent.first_child();
  if (only && !only.next_sibling() && IsBlankText(only)) {
    NoteRemoving(only);
    parent.remove_child(only);
  }
  child = parent.append_child(name.c_str());
  if (!child)
    throw SkinError("Cannot create the element <" + name + ">");
  NoteInserted(child);
  return child;
}

bool HoldsSingleText(pugi::xml_node element) {
  const pugi::xml_node first = element.first_child();
  if (!first)
    return true;  // no content reads as the empty text
  if (first.next_sibling())
    return false;
  return first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
}

SkinError NotSingleText(const std::string& name) {
  return SkinError("The element <" + name + "> holds more than a single text");
}

}  // namespace

void SkinDocument::Load(const std::string& fileName) {
  const bool workingHolds = working_.loaded && working_.fileName == fileName;
  const bool openedHolds = opened_.loaded && opened_.fileName == fileName;
  if (workingHolds && openedHolds)
    return;

  // Parse everything first so a failure leaves both documents as they were.
  pugi::xml_document fresh;
  const XmlFileStyle style = ReadXmlFile(fileName, fresh);

  if (!openedHolds) {
    opened_.doc.reset(fresh);
    opened_.style = style;
    opened_.fileName = fileName;
    opened_.loaded = true;
  }
  if (!workingHolds) {
    working_.doc = std::move(fresh);  // no second copy for the working document
    working_.style = style;
    working_.fileName = fileName;
    working_.loaded = true;
  }
}

void SkinDocument::SaveWorking(const std::string& fileName) {
  WorkingRoot();  // throws without a document
  WriteXmlFile(working_.doc, working_.style, fileName);
  pugi::xml_document reread;
  const XmlFileStyle style = ReadXmlFile(fileName, reread);
  opened_.doc = std::move(reread);
  opened_.style = style;
  opened_.fileName = fileName;
  opened_.loaded = true;
}

pugi::xml_node SkinDocument::WorkingRoot() const {
  if (!working_.loaded)
    throw SkinError("No active document");
  return working_.doc.document_element();
}

std::vector<std::string> SplitElementPath(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const auto bar = path.find('_', start);
    names.push_back(UpperAscii(path.substr(start, bar - start)));
    if (bar == std::string::npos)
      break;
    start = bar + 1;
  }
  return names;
}

pugi::xml_node ResolveElementPath(const SkinDocument& document, const std::string& path) {
  pugi::xml_node current = document.WorkingRoot();
  for (const std::string& name : SplitElementPath(path))
    current = ChildCreating(current, name);
  return current;
}

std::string ReadValue(pugi::xml_node element, const std::string& name) {
  const pugi::xml_node value = ChildCreating(element, name);
  if (!HoldsSingleText(value))
    throw NotSingleText(name);
  return value.first_child().value();
}

void WriteValue(pugi::xml_node element, const std::string& name, const std::string& text) {
  pugi::xml_node value = ChildCreating(element, name);
  if (!HoldsSingleText(value))
    throw NotSingleText(name);
  const TextContent before = TextContent::Of(value);
  if (text.empty()) {
    while (value.first_child())
      value.remove_child(value.first_child());
  } else {
    pugi::xml_node content = value.first_child();
    if (!content)
      content = value.append_child(pugi::node_pcdata);
    content.set_value(text.c_str());
  }
  NoteTextReplaced(value, before);
}

std::string ElementMarkup(pugi::xml_node element) {
  XmlStringWriter writer;
  element.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.out;
}

bool IsTextElement(pugi::xml_node element) {
  const pugi::xml_node first = element.first_child();
  return first && !first.next_sibling() &&
         (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata);
}

}  // namespace pavona
