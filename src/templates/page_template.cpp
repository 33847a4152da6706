#include "templates/page_template.h"

#include <algorithm>
#include <vector>

#include "document/markup_count.h"
#include "document/nesting_depth.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/text_encoding.h"
#include "document/xml_file.h"
#include "templates/template_encoding.h"

namespace pavona {

namespace {

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

// CR LF and lone CR become LF, as the parser itself reads them.
std::string WithLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r')
      out += text[i];
    else if (i + 1 == text.size() || text[i + 1] != '\n')
      out += '\n';
  }
  return out;
}

std::string LineOf(pugi::xml_node node, const std::string& text) {
  const auto offset = std::max<std::ptrdiff_t>(node.offset_debug(), 0);
  return std::to_string(std::count(text.begin(), text.begin() + offset, '\n') + 1);
}

// pugixml takes several top-level elements without complaint; a template holds one.
void CheckSingleElement(const pugi::xml_document& body, const std::string& text) {
  bool seen = false;
  for (pugi::xml_node node : body.children()) {
    if (node.type() != pugi::node_element)
      continue;
    if (seen)
      throw SkinError("A second element <" + std::string(node.name()) + "> at line " +
                      LineOf(node, text));
    seen = true;
  }
}

// A name, a comment or a processing instruction cannot hold a character reference, so one with
// a character the skin's code page lacks would make the saved skin unreadable or change the
// comment. Texts and attribute values can: their characters become references.
class CodePageCheck : public pugi::xml_tree_walker {
 public:
  explicit CodePageCheck(XmlEncoding encoding) : encoding_(encoding) {}

  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element) {
      Check("The name <" + std::string(node.name()) + ">", node.name(), node);
      for (pugi::xml_attribute attribute : node.attributes())
        Check("The attribute " + std::string(attribute.name()), attribute.name(), node);
    } else if (node.type() == pugi::node_comment) {
      Check("The comment", node.value(), node);
    } else if (node.type() == pugi::node_pi) {
      Check("The processing instruction", std::string(node.name()) + " " + node.value(), node);
    }
    return !found;
  }

  pugi::xml_node found;
  std::string what;

 private:
  void Check(const std::string& name, const std::string& characters, pugi::xml_node node) {
    if (!found && !IsEncodable(characters, encoding_)) {
      found = node;
      what = name;
    }
  }

  XmlEncoding encoding_;
};

// The element and what it holds; what stands beside it in the file is not imported.
void CheckCodePage(pugi::xml_node element, const std::string& text, XmlEncoding skinEncoding) {
  CodePageCheck check(skinEncoding);
  if (check.for_each(element))
    element.traverse(check);
  if (check.found)
    throw SkinError(check.what + " at line " + LineOf(check.found, text) +
                    " has a character the skin's code page lacks");
}

// A first line is shown in a message; a file that is no template may have a long one.
std::string Shortened(const std::string& line) {
  const std::size_t kShown = 60;
  return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

// An element nested too deep would be refused when its page is shown, after the import.
void CheckDepth(pugi::xml_node element, const std::string& text) {
  if (const pugi::xml_node deep = FirstElementDeeperThan(element, kMaxNestingLevels))
    throw SkinError("The element <" + Shortened(deep.name()) + "> at line " + LineOf(deep, text) +
                    " lies more than " + std::to_string(kMaxNestingLevels) +
                    " levels below the page");
}

// Longer paths than any page has are refused before their names are looked at: the lookup
// creates an element for each of them.
void CheckPathSize(const std::string& path) {
  if (path.size() > kMaxElementPathCharacters)
    throw SkinError("Line 1 is a path of " + std::to_string(path.size()) +
                    " characters, more than the " + std::to_string(kMaxElementPathCharacters) +
                    " an element path may have");
  const auto levels = std::count(path.begin(), path.end(), '_') + 1;
  if (levels > kMaxNestingLevels)
    throw SkinError("Line 1 is a path of " + std::to_string(levels) + " levels, more than the " +
                    std::to_string(kMaxNestingLevels) + " an element path may have");
}

bool IsElementName(const std::string& name) {
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto allowed = [&](char c) {
    return upper(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
  };
  return !name.empty() && upper(name.front()) && std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace

std::string ComposeTemplate(const std::string& elementPath, pugi::xml_node element,
                            const XmlFileStyle& skinStyle) {
  XmlStringWriter markup;
  element.print(markup, skinStyle.indent.c_str(),
                skinStyle.indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  std::string text = elementPath + "\n" + markup.out;
  if (text.back() != '\n')
    text += '\n';
  return EncodeTemplateText(WithCrLf(text), skinStyle.encoding);
}

PageTemplate ParseTemplate(const std::string& bytes, XmlEncoding skinEncoding) {
  const std::string text = WithLf(DecodeTemplateText(bytes, skinEncoding));
  if (text.empty())
    throw SkinError("The file is empty");
  CheckMarkupCount(text, "a template");

  const std::size_t lineEnd = text.find('\n');
  PageTemplate parsed;
  parsed.elementPath = text.substr(0, lineEnd);
  CheckPathSize(parsed.elementPath);
  if (!IsElementPath(parsed.elementPath))
    throw SkinError("Line 1 \"" + Shortened(parsed.elementPath) + "\" is no element path");

  // The path's line stays as an empty line, so the parser counts the file's lines.
  const std::string markup = lineEnd == std::string::npos ? "\n" : text.substr(lineEnd);
  ParseXmlText(markup, parsed.body);
  CheckSingleElement(parsed.body, markup);
  CheckDepth(parsed.body.document_element(), markup);
  CheckCodePage(parsed.body.document_element(), markup, skinEncoding);
  return parsed;
}

bool IsElementPath(const std::string& path) {
  const std::vector<std::string> names = SplitElementPath(path);
  return std::all_of(names.begin(), names.end(), IsElementName);
}

}  // namespace pavona
