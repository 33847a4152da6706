// How a skin.xml file is written (encoding, line breaks, indentation), so that saving it
// again keeps the designer's layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pavona {

enum class XmlEncoding { Utf8, Latin1, Windows1252, Utf16Le, Utf16Be };

struct XmlFileStyle {
  XmlEncoding encoding = XmlEncoding::Utf8;
  bool byteOrderMark = false;
  std::string lineEnding = "\n";
  std::string indent = "\t";     // may be empty: one element a line, not indented
  bool indented = true;          // false: the elements inside the root follow without breaks
  bool prologLineBreaks = true;  // unindented files: the declaration stands on its own line
  bool singleQuotes = false;     // the declaration quotes its attributes with '
  bool finalLineEnding = true;
};

// The encoding the XML declaration names (it may follow blank lines); UTF-8 when there is
// none or it names another.
XmlEncoding DeclaredEncoding(std::string_view text);

// Whether the XML declaration whose "<?" is at at ends with its own "?>": its first ">" follows
// a "?" outside a quoted value. The parser takes any other (as "<?xml />") on to the next "?>"
// in the file, through whatever markup lies between, so the file cannot be read as it is
// written.
bool DeclarationEndsItself(std::string_view text, std::size_t at);

// Where the XML declaration at the start of text starts when it does not end itself, or npos.
std::size_t UnclosedDeclaration(std::string_view text);

// The longest indentation taken as the unit new elements are indented by.
constexpr std::size_t kLongestIndentUnit = 8;

// Line ending, indentation, quoting and the final line ending of text (without byte-order
// mark); encoding and byte-order mark are left as they are in style.
void DetectLayout(std::string_view text, XmlFileStyle& style);

}  // namespace pavona
