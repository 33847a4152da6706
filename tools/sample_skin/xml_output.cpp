/*
 * Turns the skin's Element tree into a pugixml document and saves it. BuildSkinDocument clears the
 * document, adds the declaration and hands the root to AppendElement, which recurses. WriteSkinXml
 * chains that with WriteXmlFile in the skin file style.
 */
#include "xml_output.h"

namespace pavona::sample {

namespace {

// Each value becomes a child element holding only text. All of an element's values are appended
// before its child elements.
void AppendElement(const Element& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const Value& value : element.values)
    node.append_child(value.name.c_str()).text().set(value.text.c_str());
  for (const Element& child : element.children)
    AppendElement(child, node);
}

}  // namespace

XmlFileStyle SkinFileStyle() {
  XmlFileStyle style;
  style.encoding = XmlEncoding::Utf8;
  style.lineEnding = "\r\n";
  style.indent = "  ";
  style.indented = true;
  return style;
}

void BuildSkinDocument(const Element& root, pugi::xml_document& document) {
  // Emptying a reused document first keeps a second call from adding a second declaration and
  // root.
  document.reset();
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  AppendElement(root, document);
}

void WriteSkinXml(const Element& root, const std::string& fileName) {
  pugi::xml_document document;
  BuildSkinDocument(root, document);
  WriteXmlFile(document, SkinFileStyle(), fileName);
}

}  // namespace pavona::sample
