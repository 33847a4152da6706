// Where each node of a parsed document lies in the text it was parsed from. pugixml gives a
// node's start (offset_debug); the ends are found by scanning the text, which the parser has
// already found well-formed.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/block_memory.h"

namespace pavona {

struct SourceSpan {
  std::uint32_t key = 0;       // the node's offset_debug at load, unique and ascending
  std::uint32_t gapStart = 0;  // end of the previous sibling (or of the parent's start tag)
  std::uint32_t end = 0;
  std::uint32_t tagEnd = 0;      // elements: past the start tag's ">"
  std::uint32_t trailStart = 0;  // elements: end of the last child (or tagEnd)
  std::uint8_t beginBack = 0;    // key - begin
  bool selfClosing = false;
  bool onlyText = false;  // elements whose one child was a text: the span that follows
  bool wholeDocument = false;

  std::size_t begin() const { return key - beginBack; }
  // Elements: the start of the end tag (tagEnd when self-closing); the document: its end.
  std::size_t ContentEnd(std::string_view text) const {
    if (wholeDocument)
      return end;
    return selfClosing ? tagEnd : text.rfind('<', end - 1);
  }
};

using SourceSpans = std::vector<SourceSpan, BlockAllocator<SourceSpan>>;

// The spans of every node of root's document in document order (which is ascending key
// order), and one for the document itself at the end; empty when the text does not match the
// document, or is too large for 32-bit offsets.
SourceSpans FindSourceSpans(std::string_view text, pugi::xml_node root);

// The offset that identifies node in a document as parsed; -1 for a node made later.
std::ptrdiff_t NodeKey(pugi::xml_node node);

}  // namespace pavona
