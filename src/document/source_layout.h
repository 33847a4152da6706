// The text a working document was read from, kept beside it so that saving writes every node
// that did not change exactly as it was read: only edited texts and added, removed or
// replaced elements change bytes.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "document/source_spans.h"
#include "document/xml_style.h"

namespace pavona {

struct DetachedElement;

class SourceLayout {
 public:
  // Keeps text (the file decoded to UTF-8, without byte-order mark), which doc was parsed
  // from just now, and the file's layout.
  void Adopt(std::string text, const pugi::xml_document& doc, const XmlFileStyle& style);
  void Clear();

  const XmlFileStyle& style() const { return style_; }
  // The text as read; a node's offset_debug counts into it.
  const std::string& text() const { return text_; }

  // The file's bytes for doc as it is now.
  std::string Render(const pugi::xml_document& doc) const;
  // One element as Render writes it, in UTF-8, and the blanks before it.
  void RenderElement(pugi::xml_node element, std::string& gap, std::string& text) const;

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
  std::string text_;
  std::vector<SourceSpan> spans_;
  XmlFileStyle style_;
  std::unordered_map<const void*, Restored> restored_;

  friend class SourceWriter;
};

}  // namespace pavona
