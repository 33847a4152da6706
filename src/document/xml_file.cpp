#include "document/xml_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "document/skin_error.h"
#include "document/text_encoding.h"
#include "document/value_text.h"

namespace pavona {

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

XmlEncoding DeclaredEncoding(const std::string& bytes) {
  if (bytes.compare(0, 5, "<?xml") != 0) return XmlEncoding::Utf8;
  const auto end = bytes.find("?>");
  const std::string declaration = LowerAscii(bytes.substr(0, end));
  const auto at = declaration.find("encoding");
  if (at == std::string::npos) return XmlEncoding::Utf8;
  const auto open = declaration.find_first_of("\"'", at);
  if (open == std::string::npos) return XmlEncoding::Utf8;
  const auto close = declaration.find(declaration[open], open + 1);
  const std::string name = declaration.substr(open + 1, close - open - 1);
  if (name == "iso-8859-1" || name == "latin1" || name == "iso8859-1" || name == "latin-1")
    return XmlEncoding::Latin1;
  if (name == "windows-1252" || name == "cp1252") return XmlEncoding::Windows1252;
  return XmlEncoding::Utf8;
}

// The whitespace in front of the first element that starts a line inside the root.
bool DetectIndent(const std::string& text, const std::string& eol, std::string& indent) {
  std::size_t pos = 0;
  while ((pos = text.find(eol, pos)) != std::string::npos) {
    pos += eol.size();
    std::size_t first = pos;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    if (first > pos && first < text.size() && text[first] == '<') {
      indent = text.substr(pos, first - pos);
      return true;
    }
  }
  return false;
}

bool DeclarationUsesSingleQuotes(const std::string& text) {
  if (text.compare(0, 5, "<?xml") != 0) return false;
  const std::string declaration = text.substr(0, text.find("?>"));
  return declaration.find('\'') != std::string::npos &&
         declaration.find('"') == std::string::npos;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

std::size_t LineOfOffset(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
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
  if (style.encoding != XmlEncoding::Utf8) text = DecodeToUtf8(text, style.encoding);

  if (text.find("\r\n") != std::string::npos)
    style.lineEnding = "\r\n";
  else if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos)
    style.lineEnding = "\r";
  style.indented = DetectIndent(text, style.lineEnding, style.indent);
  style.singleQuotes = DeclarationUsesSingleQuotes(text);
  style.finalLineEnding = text.size() >= style.lineEnding.size() &&
                          text.compare(text.size() - style.lineEnding.size(),
                                       style.lineEnding.size(), style.lineEnding) == 0;

  // Whitespace-only text between elements is dropped (no parse_ws_pcdata), so a value
  // element's only child is its text and child counts ignore the indentation.
  const unsigned options = pugi::parse_full;
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    doc.reset();
    std::ostringstream message;
    message << result.description() << " at line "
            << LineOfOffset(text, static_cast<std::size_t>(result.offset));
    throw SkinError(message.str());
  }
  if (!doc.document_element()) {
    doc.reset();
    throw SkinError("The document has no root element");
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
  StringWriter writer;
  unsigned flags = pugi::format_no_declaration;
  flags |= style.indented ? pugi::format_indent : pugi::format_raw;
  if (style.singleQuotes) flags |= pugi::format_attribute_single_quote;
  doc.save(writer, style.indent.c_str(), flags, pugi::encoding_utf8);
  std::string text = std::move(writer.out);

  // Raw output still separates the declaration from the root element as the file did.
  const bool endsWithNewline = !text.empty() && text.back() == '\n';
  if (style.finalLineEnding && !endsWithNewline) text += '\n';
  if (!style.finalLineEnding && endsWithNewline) text.pop_back();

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
  if (style.encoding != XmlEncoding::Utf8) text = EncodeFromUtf8(text, style.encoding);
  if (style.byteOrderMark) text.insert(0, kUtf8Bom);
  return text;
}

void WriteXmlFile(const pugi::xml_document& doc, const XmlFileStyle& style,
                  const std::string& fileName) {
  WriteFileAtomically(fileName, SerializeXml(doc, style));
}

std::string ReadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in || std::filesystem::is_directory(fileName))
    throw SkinError("Cannot open file \"" + fileName + "\". " +
                    std::strerror(errno ? errno : EISDIR));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad())
    throw SkinError("Cannot read file \"" + fileName + "\". " + std::strerror(errno));
  return content.str();
}

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(fileName);
  std::random_device random;
  const fs::path temporary =
      target.parent_path() / (target.filename().string() + ".saving-" + std::to_string(random()));
  const auto fail = [&](const std::string& what, int error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return SkinError(what + " \"" + fileName + "\". " + std::strerror(error));
  };

  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) throw fail("Cannot create file", errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0;
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) throw fail("Cannot write file", writeError ? writeError : EIO);

  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) throw fail("Cannot write file", renamed.value());
}

}  // namespace pavona
