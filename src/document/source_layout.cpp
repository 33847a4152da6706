#include "document/source_layout.h"

#include "document/document_change.h"
#include "document/skin_document.h"
#include "document/source_writer.h"
#include "document/xml_file.h"

namespace pavona {

void SourceLayout::Adopt(std::string text, const pugi::xml_document& doc,
                         const XmlFileStyle& style) {
  // The old document's text and spans go before the new spans are made.
  Clear();
  text_ = std::move(text);
  style_ = style;
  spans_ = FindSourceSpans(text_, doc);
}

void SourceLayout::Clear() {
  text_.clear();
  spans_.clear();
  restored_.clear();
  style_ = XmlFileStyle();
}

std::string SourceLayout::Render(const pugi::xml_document& doc) const {
  // Without the places of the nodes read (a text the scan could not follow), the whole
  // document is written in the file's layout.
  if (spans_.empty())
    return SerializeXml(doc, style_);
  return EncodeXmlText(SourceWriter(*this).Document(doc), style_);
}

void SourceLayout::RenderElement(pugi::xml_node element, std::string& gap,
                                 std::string& text) const {
  gap.clear();
  if (spans_.empty()) {
    text = ElementMarkup(element);
    return;
  }
  text = SourceWriter(*this).Element(element);
  // What precedes the element's "<" is the blank space before it.
  const std::size_t start = text.find('<');
  gap = text.substr(0, start);
  text.erase(0, start);
}

void SourceLayout::RememberRestored(pugi::xml_node element, const DetachedElement& detached,
                                    const std::string& gap) {
  if (detached.sourceText.empty() && gap.empty())
    return;
  restored_[element.internal_object()] = {ElementMarkup(detached.element()), detached.sourceText,
                                          detached.sourceText.empty() ? gap : detached.sourceGap};
}

}  // namespace pavona
