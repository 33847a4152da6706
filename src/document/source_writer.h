// Writes a document as the text it was read from, with only what changed written anew.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "document/source_layout.h"

namespace pavona {

class SourceWriter {
 public:
  // compareAll: every node is compared with its text, not only those MarkChanged names.
  SourceWriter(const SourceLayout& layout, bool compareAll)
      : layout_(layout), compareAll_(compareAll) {}

  // The whole document, or one element without what precedes it, in UTF-8.
  std::string Document(const pugi::xml_document& doc);
  std::string Element(pugi::xml_node element);

 private:
  struct Frame {
    pugi::xml_node node;
    const SourceSpan* span = nullptr;  // none: a new element
    std::string indent;                // a new element's own indentation
    std::string childIndent;           // for new children; found when the first one comes
    std::string eol;
    bool childLayoutKnown = false;
    bool inlineChildren = false;  // a new element holding text: no line breaks inside
    bool lastWasNew = false;
    bool reopened = false;  // was self-closing and now has children
  };

  void Walk(pugi::xml_node top, Frame* documentFrame);
  // Writes node; returns true when a frame was pushed for its children.
  bool Enter(pugi::xml_node node);
  void Leave();
  void LeaveFrame(Frame& frame);
  void WriteText(pugi::xml_node node, const SourceSpan* span);
  void WriteOther(pugi::xml_node node, const SourceSpan* span);
  void NewChildGap(Frame& parent, pugi::xml_node child);
  void FindChildLayout(Frame& frame);

  const SourceSpan* SpanOf(pugi::xml_node node);
  bool TextUnchanged(pugi::xml_node node, const SourceSpan& span) const;
  bool TagUnchanged(pugi::xml_node node, const SourceSpan& span) const;
  std::string IndentBefore(std::size_t begin) const;
  std::string IndentOf(const Frame& frame) const;

  void Copy(std::size_t from, std::size_t to);
  std::string& Out();

  const SourceLayout& layout_;
  const bool compareAll_;
  std::string_view text() const { return layout_.text_; }
  std::vector<Frame> frames_;
  std::string out_;
  std::size_t pendingFrom_ = 0, pendingTo_ = 0;
  std::size_t hint_ = 0;
};

}  // namespace pavona
