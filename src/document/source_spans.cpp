#include "document/source_spans.h"

#include <cstring>
#include <limits>

#include "document/markup_count.h"

namespace pavona {

namespace {

constexpr std::size_t kNone = std::string::npos;

// Past the ">" of the start tag whose name begins at at; quoted attribute values may hold ">".
std::size_t StartTagEnd(std::string_view text, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return kNone;
}

// begin and end of a node that is not an element, from its key; false when they do not fit.
bool LeafBounds(std::string_view text, pugi::xml_node node, std::size_t key, std::size_t& begin,
                std::size_t& end) {
  switch (node.type()) {
    case pugi::node_pcdata:
      begin = key;
      end = text.find('<', key);
      if (end == kNone)
        end = text.size();
      return true;
    case pugi::node_cdata:
      begin = key - 9;
      end = PastText(text, "]]>", key);
      return key >= 9 && text.compare(begin, 9, "<![CDATA[") == 0 && end != kNone;
    case pugi::node_comment:
      begin = key - 4;
      end = PastText(text, "-->", key);
      return key >= 4 && text.compare(begin, 4, "<!--") == 0 && end != kNone;
    case pugi::node_pi:
    case pugi::node_declaration:
      // A declaration that ends otherwise is refused when the file is read.
      begin = key - 2;
      end = PastText(text, "?>", key);
      return key >= 2 && text.compare(begin, 2, "<?") == 0 && end != kNone;
    case pugi::node_doctype:
      // The parser ends the value at the closing ">", which it overwrote; nothing converts it.
      begin = text.rfind('<', key);
      end = key + std::strlen(node.value()) + 1;
      return begin != kNone && end <= text.size() && text[end - 1] == '>';
    default:
      return false;
  }
}

}  // namespace

std::ptrdiff_t NodeKey(pugi::xml_node node) {
  return node.offset_debug();
}

SourceSpans FindSourceSpans(std::string_view text, pugi::xml_node root) {
  SourceSpans spans;
  if (text.size() >= std::numeric_limits<std::uint32_t>::max())
    return spans;
  // About one node for each "<": an element has two (start and end tag) and most hold a text.
  spans.reserve(CountByte(text, '<') + 1);
  const auto u32 = [](std::size_t v) { return static_cast<std::uint32_t>(v); };
  std::vector<std::size_t> open;  // span indices of the elements being walked
  std::size_t pos = 0;
  bool ok = true;

  // Ends the element whose span is open.back(): its end tag follows its last child.
  const auto close = [&]() {
    SourceSpan& span = spans[open.back()];
    open.pop_back();
    span.trailStart = u32(pos);
    const std::size_t endTag = text.find('<', pos);
    const std::size_t end = endTag == kNone ? kNone : text.find('>', endTag);
    if (end == kNone || text.compare(endTag, 2, "</") != 0) {
      ok = false;
      return;
    }
    span.end = u32(end + 1);
    pos = end + 1;
  };

  pugi::xml_node node = root.first_child();
  while (node && ok) {
    const std::ptrdiff_t key = NodeKey(node);
    if (key < 0 || static_cast<std::size_t>(key) < pos) {
      ok = false;
      break;
    }
    SourceSpan span;
    span.key = u32(key);
    span.gapStart = u32(pos);
    if (node.type() == pugi::node_element) {
      const std::size_t tagEnd = StartTagEnd(text, key);
      if (key < 1 || text[key - 1] != '<' || tagEnd == kNone) {
        ok = false;
        break;
      }
      span.beginBack = 1;
      span.tagEnd = u32(tagEnd);
      span.selfClosing = text[tagEnd - 2] == '/';
      pos = tagEnd;
      if (span.selfClosing)
        span.trailStart = span.end = u32(tagEnd);
      const pugi::xml_node only = node.first_child();
      span.onlyText = only && !only.next_sibling() && only.type() == pugi::node_pcdata;
      spans.push_back(span);
      if (!span.selfClosing && node.first_child()) {
        open.push_back(spans.size() - 1);
        node = node.first_child();
        continue;
      }
      if (!span.selfClosing) {
        open.push_back(spans.size() - 1);
        close();
      }
    } else {
      std::size_t begin = 0, end = 0;
      // A begin further back than a byte holds is a doctype no skin has: written anew.
      if (!LeafBounds(text, node, key, begin, end) || begin < pos || key - begin > 255) {
        ok = false;
        break;
      }
      span.beginBack = static_cast<std::uint8_t>(key - begin);
      span.end = u32(end);
      spans.push_back(span);
      pos = end;
    }
    // Next in document order, closing the elements walked out of.
    while (ok && !node.next_sibling() && node.parent() != root) {
      node = node.parent();
      close();
    }
    node = node.next_sibling();
  }
  if (!ok)
    return {};

  SourceSpan whole;
  whole.trailStart = u32(pos);
  whole.end = u32(text.size());
  whole.wholeDocument = true;
  spans.push_back(whole);
  return spans;
}

}  // namespace pavona
