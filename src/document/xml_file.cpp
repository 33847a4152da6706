#include "document/xml_file.h"

#include <algorithm>
#include <sstream>

#include "document/file_write.h"
#include "document/skin_error.h"
#include "document/text_encoding.h"
#include "document/xml_style.h"

namespace pavona {

const unsigned kXmlParseOptions =
    (pugi::parse_full & ~pugi::parse_wconv_attribute) | pugi::parse_ws_pcdata_single;

namespace {

std::size_t LineOfOffset(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++line;
  return line;
}

SkinError UnclosedDeclarationError(std::string_view text, std::size_t declaration) {
  return SkinError("The XML declaration does not end with \"?>\" at line " +
                   std::to_string(LineOfOffset(text, declaration)));
}

// The node after node in document order below top, or none. Walked without recursion: the
// file decides how deep elements nest.
pugi::xml_node NextBelow(pugi::xml_node node, pugi::xml_node top) {
  if (node.first_child())
    return node.first_child();
  while (node && !node.next_sibling() && node != top)
    node = node.parent();
  if (!node || node == top)
    return pugi::xml_node();
  return node.next_sibling();
}

// Whether a CDATA section below top holds a character the code page lacks.
bool CdataNeedsReferences(pugi::xml_node top, XmlEncoding encoding) {
  for (pugi::xml_node node = top.first_child(); node; node = NextBelow(node, top))
    if (node.type() == pugi::node_cdata && !IsEncodable(node.value(), encoding))
      return true;
  return false;
}

// A character the file's code page lacks is written as a character reference, which a CDATA
// section would take literally; such sections become plain text.
void CdataToText(pugi::xml_node top, XmlEncoding encoding) {
  for (pugi::xml_node node = top.first_child(); node;) {
    if (node.type() == pugi::node_cdata && !IsEncodable(node.value(), encoding)) {
      pugi::xml_node text = node.parent().insert_child_before(pugi::node_pcdata, node);
      text.set_value(node.value());
      node.parent().remove_child(node);
      node = text;
    }
    node = NextBelow(node, top);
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

// The file's encoding: its byte-order mark's (markBytes long), else its declaration's.
XmlEncoding FileEncoding(std::string_view bytes, std::size_t& markBytes) {
  const XmlEncoding marked = ByteOrderEncoding(bytes, markBytes);
  return marked == XmlEncoding::Utf8 ? DeclaredEncoding(bytes.substr(markBytes)) : marked;
}

template <typename Text>
Text DecodeText(Text bytes, XmlFileStyle& style) {
  Text text = std::move(bytes);
  std::size_t mark = 0;
  style.encoding = FileEncoding(text, mark);
  style.byteOrderMark = mark > 0;
  text.erase(0, mark);
  // pugixml knows no windows-1252, so every other encoding is converted here, around it.
  if (style.encoding != XmlEncoding::Utf8) {
    const std::string decoded = DecodeToUtf8(text, style.encoding);
    text.assign(decoded.data(), decoded.size());
  }
  DetectLayout(text, style);
  return text;
}

}  // namespace

std::string DecodeXmlText(std::string bytes, XmlFileStyle& style) {
  return DecodeText(std::move(bytes), style);
}

BlockText DecodeXmlText(BlockText bytes, XmlFileStyle& style) {
  return DecodeText(std::move(bytes), style);
}

bool DecodesUnchanged(std::string_view bytes) {
  std::size_t mark = 0;
  return FileEncoding(bytes, mark) == XmlEncoding::Utf8 && mark == 0;
}

std::string EncodeXmlText(std::string text, const XmlFileStyle& style) {
  std::string bytes =
      style.encoding == XmlEncoding::Utf8 ? std::move(text) : EncodeFromUtf8(text, style.encoding);
  if (style.byteOrderMark)
    bytes.insert(0, ByteOrderMark(style.encoding));
  return bytes;
}

void ParseXmlText(std::string_view text, pugi::xml_document& doc) {
  // The one at the start is looked for first: the markup it takes in may fail the parse.
  if (const std::size_t declaration = UnclosedDeclaration(text); declaration != std::string::npos)
    throw UnclosedDeclarationError(text, declaration);
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), kXmlParseOptions, pugi::encoding_utf8);
  if (!result) {
    doc.reset();
    std::ostringstream message;
    message << result.description() << " at line "
            << LineOfOffset(text, static_cast<std::size_t>(result.offset));
    throw SkinError(message.str());
  }
  // The parser also takes "<?xml " for a declaration after the root, and "<?XML " anywhere.
  for (const pugi::xml_node node : doc.children()) {
    if (node.type() != pugi::node_declaration)
      continue;
    // Its offset is that of its name, past the "<?".
    const std::size_t declaration =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug() - 2, 0));
    if (!DeclarationEndsItself(text, declaration)) {
      doc.reset();
      throw UnclosedDeclarationError(text, declaration);
    }
  }
}

XmlFileStyle ParseXmlBytes(const std::string& bytes, pugi::xml_document& doc) {
  XmlFileStyle style;
  ParseXmlText(DecodeXmlText(bytes, style), doc);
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
  if (!IsUnicode(style.encoding) && CdataNeedsReferences(doc, style.encoding)) {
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
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A line end the document kept as it was read (in a comment or a processing
      // instruction) is already the file's.
      if (text[i] == '\n' && !(i > 0 && text[i - 1] == '\r'))
        converted += style.lineEnding;
      else
        converted += text[i];
    }
    text = std::move(converted);
  }
  return EncodeXmlText(std::move(text), style);
}

void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName) {
  WriteFileAtomically(fileName, SerializeXml(doc, style));
}

}  // namespace pavona
