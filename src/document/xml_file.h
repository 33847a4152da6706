// Reading and writing skin.xml in the file's own encoding and layout.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "document/block_memory.h"

#include "document/file_bytes.h"
#include "document/xml_style.h"

namespace pavona {

// Collects what pugixml writes into a string.
struct XmlStringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

// Whitespace between elements is not kept as nodes; whitespace that is an element's whole
// content is (a value of one blank stays a blank). Attribute values are kept as written.
extern const unsigned kXmlParseOptions;

// The file's text in UTF-8 without byte-order mark; style gets its encoding and layout.
std::string DecodeXmlText(std::string bytes, XmlFileStyle& style);
BlockText DecodeXmlText(BlockText bytes, XmlFileStyle& style);
// Whether DecodeXmlText gives these bytes back as they are: UTF-8 without byte-order mark.
bool DecodesUnchanged(std::string_view bytes);
// UTF-8 text back to the file's encoding, with its byte-order mark.
std::string EncodeXmlText(std::string text, const XmlFileStyle& style);

// Parses decoded text into doc. Throws SkinError with the parser's message and the line; doc
// is then empty.
void ParseXmlText(std::string_view text, pugi::xml_document& doc);
// DecodeXmlText and ParseXmlText.
XmlFileStyle ParseXmlBytes(const std::string& bytes, pugi::xml_document& doc);
// As ParseXmlBytes; the messages name the file.
XmlFileStyle ReadXmlFile(const std::string& fileName, pugi::xml_document& doc);

// The whole document written anew in the style's layout (for documents not read from a file).
std::string SerializeXml(const pugi::xml_document& doc, const XmlFileStyle& style);
// SerializeXml then WriteFileAtomically.
void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName);

}  // namespace pavona
