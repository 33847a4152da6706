#include "document/xml_style.h"

#include <algorithm>

#include "document/value_text.h"

namespace pavona {

namespace {

bool StartsWith(const std::string& text, std::size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Offset of the root element's start tag, past the declaration, comments, processing
// instructions and the document type; text.size() when there is none.
std::size_t RootStart(const std::string& text) {
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string::npos) {
    std::size_t end;
    if (StartsWith(text, at, "<?")) {
      end = text.find("?>", at);
    } else if (StartsWith(text, at, "<!--")) {
      end = text.find("-->", at);
    } else if (StartsWith(text, at, "<!")) {
      end = text.find('>', at);
      // Only a "[" before that ">" opens an internal subset; looking further would scan the
      // rest of the file for every declaration.
      const auto stop = end == std::string::npos ? text.end() : text.begin() + end;
      const auto subset = std::find(text.begin() + at, stop, '[');
      if (subset != stop)
        end = text.find("]>", subset - text.begin());
    } else {
      return at;
    }
    if (end == std::string::npos)
      break;
    at = end + 1;
  }
  return text.size();
}

// Where the declaration starts: at the start, or after blank lines.
std::size_t DeclarationStart(const std::string& text) {
  const std::size_t at = text.find_first_not_of(" \t\r\n");
  return at != std::string::npos && StartsWith(text, at, "<?xml") ? at : std::string::npos;
}

std::string DeclarationText(const std::string& text) {
  const std::size_t at = DeclarationStart(text);
  if (at == std::string::npos)
    return std::string();
  const std::size_t end = text.find("?>", at);
  return text.substr(at, end == std::string::npos ? end : end - at);
}

bool DeclarationUsesSingleQuotes(const std::string& text) {
  const std::string declaration = DeclarationText(text);
  return declaration.find('\'') != std::string::npos && declaration.find('"') == std::string::npos;
}

}  // namespace

XmlEncoding DeclaredEncoding(const std::string& text) {
  const std::string declaration = LowerAscii(DeclarationText(text));
  const auto at = declaration.find("encoding");
  if (at == std::string::npos)
    return XmlEncoding::Utf8;
  const auto open = declaration.find_first_of("\"'", at);
  if (open == std::string::npos)
    return XmlEncoding::Utf8;
  const auto close = declaration.find(declaration[open], open + 1);
  const std::string name = declaration.substr(open + 1, close - open - 1);
  if (name == "iso-8859-1" || name == "latin1" || name == "iso8859-1" || name == "latin-1")
    return XmlEncoding::Latin1;
  if (name == "windows-1252" || name == "cp1252")
    return XmlEncoding::Windows1252;
  return XmlEncoding::Utf8;
}

void DetectLayout(const std::string& text, XmlFileStyle& style) {
  if (text.find("\r\n") != std::string::npos)
    style.lineEnding = "\r\n";
  else if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos)
    style.lineEnding = "\r";
  else
    style.lineEnding = "\n";
  const std::string& eol = style.lineEnding;

  const std::size_t root = RootStart(text);
  style.prologLineBreaks = text.find_first_of("\r\n") < root;

  // Indented when a tag inside the root starts a line; the unit is the whitespace before the
  // first such tag that has some, and not too much of it (one line pushed far to the right
  // is no unit for the whole file).
  style.indented = false;
  style.indent.clear();
  for (std::size_t line = text.find(eol, root); line != std::string::npos;
       line = text.find(eol, line)) {
    line += eol.size();
    std::size_t first = line;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
      ++first;
    if (first >= text.size() || text[first] != '<')
      continue;
    style.indented = true;
    if (first > line && first - line <= kLongestIndentUnit) {
      style.indent = text.substr(line, first - line);
      break;
    }
  }

  style.singleQuotes = DeclarationUsesSingleQuotes(text);
  style.finalLineEnding =
      text.size() >= eol.size() && text.compare(text.size() - eol.size(), eol.size(), eol) == 0;
}

}  // namespace pavona
