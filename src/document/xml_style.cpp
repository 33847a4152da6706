#include "document/xml_style.h"

#include <algorithm>
#include <vector>

#include "document/markup_count.h"
#include "document/value_text.h"

namespace pavona {

namespace {

bool StartsWith(std::string_view text, std::size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Offset of the root element's start tag, past the declaration, comments, processing
// instructions and the document type; text.size() when there is none.
std::size_t RootStart(std::string_view text) {
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string::npos) {
    std::size_t end;
    if (StartsWith(text, at, "<?")) {
      end = FindText(text, "?>", at);
    } else if (StartsWith(text, at, "<!--")) {
      end = FindText(text, "-->", at);
    } else if (StartsWith(text, at, "<!")) {
      end = text.find('>', at);
      // Only a "[" before that ">" opens an internal subset; looking further would scan the
      // rest of the file for every declaration.
      const auto stop = end == std::string::npos ? text.end() : text.begin() + end;
      const auto subset = std::find(text.begin() + at, stop, '[');
      if (subset != stop)
        end = FindText(text, "]>", subset - text.begin());
    } else {
      return at;
    }
    if (end == std::string::npos)
      break;
    at = end + 1;
  }
  return text.size();
}

// Past the ">" of the start tag at at; quoted attribute values may hold ">".
std::size_t PastStartTag(std::string_view text, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (quote) {
      quote = text[i] == quote ? 0 : quote;
    } else if (text[i] == '"' || text[i] == '\'') {
      quote = text[i];
    } else if (text[i] == '>') {
      return i + 1;
    }
  }
  return std::string::npos;
}

// The blanks before at when nothing else stands before it on its line; npos otherwise.
std::size_t LineIndentBefore(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t'))
    --start;
  return start == 0 || text[start - 1] == '\n' || text[start - 1] == '\r' ? at - start
                                                                          : std::string::npos;
}

// The indentation unit: what a line inside the root is indented by more than the line of its
// parent element. A line is only compared with its parent's: the first line that starts with a
// tag may be nested deeper than one level (its parent on a line with text before it), and its
// whole indentation taken as the unit would indent every new line too far. One line pushed far
// to the right is no unit for the whole file either. Empty when no line gives one.
std::string IndentUnit(std::string_view text, std::size_t root) {
  constexpr std::size_t kUnknown = std::string::npos;
  // For each element open at the scan: its line's indentation, or kUnknown when its start tag
  // does not start its line. The root counts as not indented when text stands before it.
  std::vector<std::size_t> open;
  std::size_t at = root;
  while (at != kUnknown && at < text.size()) {
    const std::size_t indent = LineIndentBefore(text, at);
    const bool endTag = StartsWith(text, at, "</");
    // The indentation of the parent of what starts here.
    const std::size_t levels = endTag ? 2 : 1;
    const std::size_t parent = open.size() >= levels ? open[open.size() - levels] : kUnknown;
    if (indent != kUnknown && parent != kUnknown && indent > parent &&
        indent - parent <= kLongestIndentUnit)
      return std::string(text.substr(at - indent + parent, indent - parent));
    std::size_t next;
    if (StartsWith(text, at, "<!--")) {
      next = PastText(text, "-->", at);
    } else if (StartsWith(text, at, "<![CDATA[")) {
      next = PastText(text, "]]>", at);
    } else if (StartsWith(text, at, "<?")) {
      next = PastText(text, "?>", at);
    } else if (StartsWith(text, at, "<!")) {
      next = PastText(text, ">", at);
    } else if (endTag) {
      if (!open.empty())
        open.pop_back();
      if (open.empty())
        break;  // past the root
      next = PastText(text, ">", at);
    } else {
      next = PastStartTag(text, at);
      const bool selfClosing = next != kUnknown && text[next - 2] == '/';
      if (!selfClosing)
        open.push_back(indent != kUnknown ? indent : open.empty() ? 0 : kUnknown);
    }
    at = next == kUnknown ? next : text.find('<', next);
  }
  return std::string();
}

// Where the declaration starts: at the start, or after blank lines.
std::size_t DeclarationStart(std::string_view text) {
  const std::size_t at = text.find_first_not_of(" \t\r\n");
  return at != std::string::npos && StartsWith(text, at, "<?xml") ? at : std::string::npos;
}

std::string DeclarationText(std::string_view text) {
  const std::size_t at = DeclarationStart(text);
  if (at == std::string::npos)
    return std::string();
  // It ends at its first ">": the parser ends "<?xml />" at the "/>", so what follows names no
  // encoding.
  const std::size_t end = text.find('>', at);
  return std::string(text.substr(at, end == std::string::npos ? end : end - at));
}

bool DeclarationUsesSingleQuotes(std::string_view text) {
  const std::string declaration = DeclarationText(text);
  return declaration.find('\'') != std::string::npos && declaration.find('"') == std::string::npos;
}

}  // namespace

XmlEncoding DeclaredEncoding(std::string_view text) {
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

bool DeclarationEndsItself(std::string_view text, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>')
      return quote == 0 && text[i - 1] == '?';
    if (quote && c == quote)
      quote = 0;
    else if (!quote && (c == '"' || c == '\''))
      quote = c;
  }
  return false;
}

std::size_t UnclosedDeclaration(std::string_view text) {
  const std::size_t at = DeclarationStart(text);
  return at == std::string::npos || DeclarationEndsItself(text, at) ? std::string::npos : at;
}

void DetectLayout(std::string_view text, XmlFileStyle& style) {
  if (FindText(text, "\r\n") != std::string::npos)
    style.lineEnding = "\r\n";
  else if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos)
    style.lineEnding = "\r";
  else
    style.lineEnding = "\n";
  const std::string& eol = style.lineEnding;

  const std::size_t root = RootStart(text);
  // Only the prolog is searched: in a file without line breaks a search of the whole text
  // would look up every character.
  const auto prologEnd = text.begin() + static_cast<std::ptrdiff_t>(std::min(root, text.size()));
  style.prologLineBreaks =
      std::any_of(text.begin(), prologEnd, [](char c) { return c == '\r' || c == '\n'; });

  // Indented when a tag inside the root starts a line.
  style.indented = false;
  for (std::size_t line = FindText(text, eol, root); line != std::string::npos && !style.indented;
       line = FindText(text, eol, line)) {
    line += eol.size();
    const std::size_t first = text.find_first_not_of(" \t", line);
    style.indented = first != std::string::npos && text[first] == '<';
  }
  style.indent = style.indented ? IndentUnit(text, root) : std::string();

  style.singleQuotes = DeclarationUsesSingleQuotes(text);
  style.finalLineEnding =
      text.size() >= eol.size() && text.compare(text.size() - eol.size(), eol.size(), eol) == 0;
}

}  // namespace pavona
