// Reading and writing skin.xml so that a designer's diff shows only what changed: the file's
// declaration, encoding, byte-order mark, line endings and indentation unit are kept.
#pragma once

#include <pugixml.hpp>
#include <string>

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

// Parses bytes into doc. Whitespace between elements is not kept as nodes; whitespace that is
// an element's whole content is (a value of one blank stays a blank). Throws SkinError with
// the parser's message and the line; doc is then empty.
XmlFileStyle ParseXmlBytes(const std::string& bytes, pugi::xml_document& doc);
// As ParseXmlBytes; the messages name the file.
XmlFileStyle ReadXmlFile(const std::string& fileName, pugi::xml_document& doc);

std::string SerializeXml(const pugi::xml_document& doc, const XmlFileStyle& style);
// SerializeXml then WriteFileAtomically.
void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName);

}  // namespace pavona
