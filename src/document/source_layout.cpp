#include "document/source_layout.h"

#include <algorithm>
#include <cstdlib>

#include "document/skin_error.h"

#include "document/document_change.h"
#include "document/skin_document.h"
#include "document/source_writer.h"
#include "document/xml_file.h"

namespace pavona {

void SourceLayout::Adopt(BlockText text, const XmlFileStyle& style) {
  // The old document's text and spans go before the new ones come.
  Clear();
  text_ = std::move(text);
  style_ = style;
}

void SourceLayout::ForgetNodes() {
  ForgetSpans();
  restored_.clear();
}

void SourceLayout::ForgetSpans() {
  SourceSpans().swap(spans_);
  std::vector<bool>().swap(changed_);
  spansFound_ = false;
  markHint_ = 0;
  edited_ = false;
}

void SourceLayout::FindSpans(pugi::xml_node node) const {
  if (spansFound_)
    return;
  spansFound_ = true;
  spans_ = FindSourceSpans(text_, node.root());
  changed_.assign(spans_.size(), false);
}

void SourceLayout::Clear() {
  text_.clear();
  ForgetNodes();
  style_ = XmlFileStyle();
}

namespace {

// Set in the tests' environment: every save and every element kept for undo is also written
// comparing every node, and a difference is an error.
bool ChecksWrites() {
  static const bool checks = std::getenv("PAVONA_CHECK_SAVES") != nullptr;
  return checks;
}

SkinError WritesDiffer() {
  return SkinError("Writing only the changed nodes differs from comparing every node");
}

}  // namespace

std::string SourceLayout::Render(const pugi::xml_document& doc, Compare compare) const {
  FindSpans(doc);
  // Without the places of the nodes read (a text the scan could not follow), the whole
  // document is written in the file's layout.
  if (spans_.empty())
    return SerializeXml(doc, style_);
  const bool all = compare == Compare::All;
  std::string text = SourceWriter(*this, all).Document(doc);
  if (!all && ChecksWrites() && text != SourceWriter(*this, true).Document(doc))
    throw WritesDiffer();
  return EncodeXmlText(std::move(text), style_);
}

const SourceSpan* SourceLayout::SpanOf(pugi::xml_node node, std::size_t hint) const {
  const std::ptrdiff_t key = NodeKey(node);
  if (key < 0 || spans_.size() < 2)
    return nullptr;
  const auto wanted = static_cast<std::uint32_t>(key);
  const std::size_t last = spans_.size() - 1;  // the document's own span has no key
  hint = std::min(hint, last - 1);
  if (spans_[hint].key == wanted)
    return &spans_[hint];
  // The range that holds the key, found in steps doubling away from hint, either way.
  std::size_t low = hint + 1, high = last;
  if (spans_[hint].key < wanted) {
    std::size_t step = 1;
    while (low + step < last && spans_[low + step].key < wanted) {
      low += step;
      step *= 2;
    }
    high = std::min(last, low + step + 1);
  } else {
    high = hint;
    std::size_t step = 1;
    while (step <= high && spans_[high - step].key > wanted) {
      high -= step;
      step *= 2;
    }
    low = step <= high ? high - step : 0;
  }
  const auto less = [](const SourceSpan& s, std::uint32_t k) { return s.key < k; };
  const auto found = std::lower_bound(spans_.begin() + low, spans_.begin() + high, wanted, less);
  if (found == spans_.begin() + high || found->key != wanted)
    return nullptr;
  return &*found;
}

namespace {

// Checks that the nodes walked have the keys of the spans from next on, in order.
class ReadNodesCheck : public pugi::xml_tree_walker {
 public:
  ReadNodesCheck(const SourceSpans& spans, std::size_t next) : spans_(spans), next_(next) {}
  bool for_each(pugi::xml_node& node) override {
    if (next_ + 1 >= spans_.size() ||
        NodeKey(node) != static_cast<std::ptrdiff_t>(spans_[next_].key))
      return false;
    ++next_;
    return true;
  }
  std::size_t next() const { return next_; }

 private:
  const SourceSpans& spans_;
  std::size_t next_;
};

}  // namespace

std::size_t SourceLayout::SpanAfterReadNodes(pugi::xml_node element, const SourceSpan& span) const {
  ReadNodesCheck check(spans_, static_cast<std::size_t>(&span - spans_.data()) + 1);
  if (!element.traverse(check))
    return 0;
  // A node read below the element and no longer there would come next.
  const std::size_t next = check.next();
  return next + 1 == spans_.size() || spans_[next].begin() >= span.end ? next : 0;
}

void SourceLayout::MarkChanged(pugi::xml_node node) {
  FindSpans(node);  // found by the edit function before the change, as a rule
  edited_ = true;
  for (; node; node = node.parent()) {
    if (node.type() == pugi::node_document)
      return;
    const SourceSpan* span = SpanOf(node, markHint_);
    if (!span)
      continue;  // made after the load: written anew anyway
    const auto index = static_cast<std::size_t>(span - spans_.data());
    markHint_ = index;
    if (changed_[index])
      return;  // and so are its ancestors
    changed_[index] = true;
  }
}

void SourceLayout::RenderElement(pugi::xml_node element, std::string& gap,
                                 std::string& text) const {
  gap.clear();
  FindSpans(element);
  if (spans_.empty()) {
    text = ElementMarkup(element);
    return;
  }
  text = SourceWriter(*this, false).Element(element);
  if (ChecksWrites() && text != SourceWriter(*this, true).Element(element))
    throw WritesDiffer();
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
