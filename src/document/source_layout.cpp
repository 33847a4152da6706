#include "document/source_layout.h"

#include "document/document_change.h"
#include "document/skin_document.h"
#include "document/source_writer.h"
#include "document/xml_file.h"

namespace pavona {

void SourceLayout::Adopt(std::string text, const pugi::xml_document& doc,
                         const XmlFileStyle& style) {
  text_ = std::move(text);
  style_ = style;
  spans_ = FindSourceSpans(text_, doc);
  restored_.clear();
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

std::string SourceLayout::RenderElement(pugi::xml_node element) const {
  if (spans_.empty())
    return ElementMarkup(element);
  return SourceWriter(*this).Element(element);
}

void SourceLayout::RememberRestored(pugi::xml_node element, const DetachedElement& detached) {
  if (detached.sourceText.empty())
    return;
  restored_[element.internal_object()] = {ElementMarkup(detached.element()), detached.sourceText};
}

}  // namespace pavona
