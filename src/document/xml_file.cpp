#include "document/xml_file.h"

#include <sstream>

#include "document/skin_error.h"
#include "document/text_encoding.h"

namespace pavona {

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

// Whitespace between elements is indentation and is dropped; whitespace that is the whole
// content of an element is its value. Attribute values are kept as written.
const unsigned kParseOptions =
    (pugi::parse_full & ~pugi::parse_wconv_attribute) | pugi::parse_ws_pcdata_single;

std::size_t LineOfOffset(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++line;
  return line;
}

bool CdataNeedsReferences(pugi::xml_node node, XmlEncoding encoding) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_cdata && !IsEncodable(child.value(), encoding))
      return true;
    if (CdataNeedsReferences(child, encoding))
      return true;
  }
  return false;
}

// A character the file's code page lacks is written as a character reference, which a CDATA
// section would take literally; such sections become plain text.
void CdataToText(pugi::xml_node node, XmlEncoding encoding) {
  for (pugi::xml_node child = node.first_child(); child;) {
    const pugi::xml_node next = child.next_sibling();
    if (child.type() == pugi::node_cdata && !IsEncodable(child.value(), encoding)) {
      node.insert_child_before(pugi::node_pcdata, child).set_value(child.value());
      node.remove_child(child);
    } else {
      CdataToText(child, encoding);
    }
    child = next;
  }
}

std::string PrintNodes(const pugi::xml_document& doc, const XmlFileStyle& style) {
  unsigned flags = style.singleQuotes ? pugi::format_attribute_single_quote : 0;
  XmlStringWriter writer;
  if (style.indented) {
    doc.save(writer, style.indent.c_str(),
             flags | pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.out;
  }
  for (pugi::xml_node node : doc.children()) {
    if (!writer.out.empty() && style.prologLineBreaks)
      writer.out += '\n';
    node.print(writer, "", flags | pugi::format_raw, pugi::encoding_utf8);
  }
  return writer.out;
}

}  // namespace

XmlFileStyle ParseXmlBytes(const std::string& bytes, pugi::xml_document& doc) {
  XmlFileStyle style;
  std::string text = bytes;
  if (text.compare(0, 3, kUtf8Bom) == 0) {
    style.byteOrderMark = true;
    text.erase(0, 3);
  }
  style.encoding = DeclaredEncoding(text);
  // pugixml knows no windows-1252, so both code pages are converted here, around it.
  if (style.encoding != XmlEncoding::Utf8)
    text = DecodeToUtf8(text, style.encoding);
  DetectLayout(text, style);

  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) {
    doc.reset();
    std::ostringstream message;
    message << result.description() << " at line "
            << LineOfOffset(text, static_cast<std::size_t>(result.offset));
    throw SkinError(message.str());
  }
  return style;
}

XmlFileStyle ReadXmlFile(const std::string& fileName, pugi::xml_document& doc) {
  const std::string bytes = ReadFileBytes(fileName);
  try {
    return ParseXmlBytes(bytes, doc);
  } catch (const SkinError& error) {
    throw SkinError("Error reading \"" + fileName + "\": " + error.what());
  }
}

std::string SerializeXml(const pugi::xml_document& doc, const XmlFileStyle& style) {
  std::string text;
  if (style.encoding != XmlEncoding::Utf8 && CdataNeedsReferences(doc, style.encoding)) {
    pugi::xml_document copy;
    copy.reset(doc);
    CdataToText(copy, style.encoding);
    text = PrintNodes(copy, style);
  } else {
    text = PrintNodes(doc, style);
  }

  const bool endsWithNewline = !text.empty() && text.back() == '\n';
  if (style.finalLineEnding && !endsWithNewline)
    text += '\n';
  if (!style.finalLineEnding && endsWithNewline)
    text.pop_back();

  if (style.lineEnding != "\n") {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16);
    for (char c : text) {
      if (c == '\n')
        converted += style.lineEnding;
      else
        converted += c;
    }
    text = std::move(converted);
  }
  if (style.encoding != XmlEncoding::Utf8)
    text = EncodeFromUtf8(text, style.encoding);
  if (style.byteOrderMark)
    text.insert(0, kUtf8Bom);
  return text;
}

void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName) {
  WriteFileAtomically(fileName, SerializeXml(doc, style));
}

}  // namespace pavona
