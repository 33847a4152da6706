// The text a working document was read from, kept beside it so that saving writes every node
// that did not change exactly as it was read: only edited texts and added, removed or
// replaced elements change bytes.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "document/block_memory.h"
#include "document/source_spans.h"
#include "document/xml_style.h"

namespace pavona {

struct DetachedElement;

class SourceLayout {
 public:
  // Keeps text (the file decoded to UTF-8, without byte-order mark), which the document was
  // parsed from just now, and the file's layout.
  void Adopt(BlockText text, const XmlFileStyle& style);
  void Clear();

  const XmlFileStyle& style() const { return style_; }
  // The text as read; a node's offset_debug counts into it.
  const BlockText& text() const { return text_; }

  // The file's bytes for doc as it is now. An element nothing inside has changed since the
  // load (MarkChanged) is copied whole; with CompareAll every node is compared with the text
  // it was read from instead, which must give the same bytes.
  enum class Compare { Changed, All };
  std::string Render(const pugi::xml_document& doc, Compare compare = Compare::Changed) const;
  // One element as Render writes it, in UTF-8, and the blanks before it.
  void RenderElement(pugi::xml_node element, std::string& gap, std::string& text) const;

  // Where each node read lies in the text is found when first needed (an edit, a write), from
  // the document as it was read: every edit function asks for it before it changes anything.
  void PrepareChange(pugi::xml_node node) const { FindSpans(node); }
  // Something in node, or node itself, changed: it and its ancestors are written anew.
  void MarkChanged(pugi::xml_node node);

  // Whether anything changed since the text came.
  bool Edited() const { return edited_; }
  // The document's nodes went, to be parsed again from the same text: what is kept by node
  // (the spans, the elements put back) goes with them.
  void ForgetNodes();
  // While another file is parsed, the text of an unedited document whose file still holds it
  // goes; should that parse fail, it comes back, read from the file.
  void DropText() { BlockText().swap(text_); }
  void TakeTextBack(BlockText text) { text_ = std::move(text); }

  // The heap memory the text, the spans and the marks hold.
  std::size_t MemoryBytes() const {
    return text_.capacity() + spans_.capacity() * sizeof(SourceSpan) + changed_.capacity() / 8;
  }

  // element was put back from detached: while its markup is unchanged it is written with the
  // bytes it had before it was taken out. An element without such bytes (a replacement made
  // elsewhere) still takes the place of what it replaced: the blanks gap before it.
  void RememberRestored(pugi::xml_node element, const DetachedElement& detached,
                        const std::string& gap);

 private:
  struct Restored {
    std::string markup;
    std::string sourceText;
    std::string sourceGap;
  };
  // The span of node, or none for a node made after the load. The search starts at hint and
  // widens from there.
  const SourceSpan* SpanOf(pugi::xml_node node, std::size_t hint = 0) const;
  // Whether an element may differ from its text: something below it was changed.
  bool MayDiffer(const SourceSpan& span) const { return changed_[&span - spans_.data()]; }
  // When the nodes below element are still those read, one for each span in order, the index
  // of the span after them; else 0. A change made past the edit functions (which mark what
  // they change) adds, removes or replaces nodes: such an element is compared node by node.
  std::size_t SpanAfterReadNodes(pugi::xml_node element, const SourceSpan& span) const;
  // Finds the spans from the text and the document node is in, unless they were found since
  // the text came; ForgetSpans has them found again when next needed.
  void FindSpans(pugi::xml_node node) const;
  void ForgetSpans();

  BlockText text_;
  // Found when first needed: they belong to the text as much as to the document.
  mutable SourceSpans spans_;
  mutable std::vector<bool> changed_;  // by span
  mutable bool spansFound_ = false;
  bool edited_ = false;
  // The span MarkChanged found last: texts are mostly written in document order.
  std::size_t markHint_ = 0;
  XmlFileStyle style_;
  std::unordered_map<const void*, Restored> restored_;

  friend class SourceWriter;
};

}  // namespace pavona
