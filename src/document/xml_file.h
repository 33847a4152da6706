// Reading and writing skin.xml so that a designer's diff shows only what changed: the file's
// declaration, encoding, byte-order mark, line endings and indentation unit are kept.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace pavona {

enum class XmlEncoding { Utf8, Latin1, Windows1252 };

struct XmlFileStyle {
  XmlEncoding encoding = XmlEncoding::Utf8;
  bool byteOrderMark = false;
  std::string lineEnding = "\n";
  std::string indent = "\t";
  bool indented = true;       // false: elements follow each other without line breaks
  bool singleQuotes = false;  // the declaration quotes its attributes with '
  bool finalLineEnding = true;
};

// Parses bytes into doc; whitespace-only text between elements is not kept as nodes.
// Throws SkinError with the parser's message and the offending position.
XmlFileStyle ParseXmlBytes(const std::string& bytes, pugi::xml_document& doc);
XmlFileStyle ReadXmlFile(const std::string& fileName, pugi::xml_document& doc);

std::string SerializeXml(const pugi::xml_document& doc, const XmlFileStyle& style);
// Writes to a temporary file beside the target, then renames it over the target, so a failed
// write leaves the old file whole. Throws SkinError naming the file and the reason.
void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName);

// Reads a whole file; throws SkinError "Cannot open file "<name>". <reason>".
std::string ReadFileBytes(const std::string& fileName);
// Atomic replace of fileName with bytes, as WriteXmlFile does.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace pavona
