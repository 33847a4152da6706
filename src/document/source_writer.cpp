/*
 * Writes a whole document, or one element, back as text. Wherever a node can be shown to be
 * unchanged, it copies byte ranges of the source text; it composes markup only for what differs.
 * Walk visits the nodes in document order. Enter chooses, for each node, between copying its span,
 * rewriting its tags and writing it new, and pushes a Frame for an element whose children follow.
 * Leave then writes that element's end tag. Copies wait in pendingFrom_/pendingTo_ and are merged
 * while they are adjacent, so every composed append must go through Out, which flushes them first.
 */
#include "document/source_writer.h"

#include <algorithm>
#include <cstring>

#include "document/document_change.h"
#include "document/skin_document.h"
#include "document/text_encoding.h"
#include "document/xml_file.h"

namespace pavona {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsText(pugi::xml_node node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Only attribute values get "&quot;": they are always written between double quotes, and a text
// keeps its quotes as they are. Example: a<b&"c" in a text gives a&lt;b&amp;"c".
void AppendEscaped(std::string& out, const char* s, bool attribute) {
  for (; *s; ++s) {
    switch (*s) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        if (attribute) {
          out += "&quot;";
          break;
        }
        out += '"';
        break;
      default:
        out += *s;
    }
  }
}

// The start tag written anew: "<NAME a="v">", or "<NAME />" for an empty element.
void AppendStartTag(std::string& out, pugi::xml_node node, bool empty) {
  out += '<';
  out += node.name();
  for (pugi::xml_attribute attribute : node.attributes()) {
    out += ' ';
    out += attribute.name();
    out += "=\"";
    AppendEscaped(out, attribute.value(), true);
    out += '"';
  }
  out += empty ? " />" : ">";
}

// The line end whose last character is at, or whose first is: "\r\n", "\n" or "\r".
std::string LineEndAt(std::string_view text, std::size_t at) {
  // A "\r\n" pair is returned whole whether at points at its "\r" or at its "\n".
  if (text[at] == '\n' && at > 0 && text[at - 1] == '\r')
    return "\r\n";
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
    return "\r\n";
  return std::string(1, text[at]);
}

// The text of the one text node that markup (an element holding it) parses to.
std::string ParsedText(const std::string& markup) {
  // The markup is parsed with the options used for files, so that references and line ends come
  // out as they did when the file was read.
  pugi::xml_document doc;
  if (!doc.load_buffer(markup.data(), markup.size(), kXmlParseOptions, pugi::encoding_utf8))
    return std::string(1, '\0');  // never equal to a node's value
  return doc.first_child().first_child().value();
}

}  // namespace

std::string& SourceWriter::Out() {
  // The pending copy goes out before out_ is returned, so composed text always follows the bytes
  // copied before it.
  if (pendingTo_ > pendingFrom_)
    out_.append(text(), pendingFrom_, pendingTo_ - pendingFrom_);
  pendingFrom_ = pendingTo_ = 0;
  return out_;
}

void SourceWriter::Copy(std::size_t from, std::size_t to) {
  if (from == to)
    return;
  // A range that starts where the pending one ends only extends it. Example: Copy(10, 20) then
  // Copy(20, 35) leave the single range 10..35, which is appended once.
  if (pendingTo_ > pendingFrom_ && from == pendingTo_) {
    pendingTo_ = to;
    return;
  }
  Out();
  pendingFrom_ = from;
  pendingTo_ = to;
}

const SourceSpan* SourceWriter::SpanOf(pugi::xml_node node) {
  const SourceSpan* span = layout_.SpanOf(node, hint_);
  if (span)
    hint_ = static_cast<std::size_t>(span - layout_.spans_.data()) + 1;
  return span;
}

bool SourceWriter::TextUnchanged(pugi::xml_node node, const SourceSpan& span) const {
  const std::string_view source = text().substr(span.begin(), span.end - span.begin());
  if (node.type() == pugi::node_pcdata && !std::memchr(source.data(), '&', source.size()) &&
      !std::memchr(source.data(), '\r', source.size()))
    return source == node.value();
  // References and line ends are compared as the parser read them.
  return ParsedText("<a>" + std::string(source) + "</a>") == node.value();
}

bool SourceWriter::TagUnchanged(pugi::xml_node node, const SourceSpan& span) const {
  const char* name = node.name();
  const std::size_t length = std::strlen(name);
  const std::size_t after = span.begin() + 1 + length;
  // The name must be followed by ">", "/" or a blank; otherwise the source name is longer, as with
  // "<Abc" for a node named "Ab".
  if (after >= span.tagEnd || text().compare(span.begin() + 1, length, name) != 0)
    return false;
  const char next = text()[after];
  if (next == '>')
    return !node.first_attribute();  // the usual "<NAME>"
  if (next != '/' && !IsBlank(next) && next != '\n' && next != '\r')
    return false;
  bool sourceAttributes = false;
  // Any character other than a blank, a line end, "/" or ">" between the name and the tag's end
  // means the source tag has attributes.
  for (std::size_t i = after; i < span.tagEnd && !sourceAttributes; ++i)
    sourceAttributes = !std::strchr(" \t\r\n/>", text()[i]);
  if (!sourceAttributes && !node.first_attribute())
    return true;
  // Rare: compare the attributes as the parser reads the source tag.
  std::string tag(text().substr(span.begin(), span.tagEnd - span.begin()));
  // A tag that was not self-closing needs its end tag before it can be parsed alone.
  if (!span.selfClosing)
    tag += std::string("</") + name + ">";
  pugi::xml_document doc;
  if (!doc.load_buffer(tag.data(), tag.size(), kXmlParseOptions, pugi::encoding_utf8))
    return false;
  pugi::xml_attribute a = doc.first_child().first_attribute();
  pugi::xml_attribute b = node.first_attribute();
  for (; a && b; a = a.next_attribute(), b = b.next_attribute())
    if (std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
      return false;
  // Attributes must match one for one, in order; an extra one on either side means the tag has
  // changed.
  return !a && !b;
}

std::string SourceWriter::IndentOf(const Frame& frame) const {
  // A node read from the file takes the blanks before it in the text; a new one takes the
  // indentation it was given when its frame was pushed.
  return frame.span && frame.node.type() != pugi::node_document ? IndentBefore(frame.span->begin())
                                                                : frame.indent;
}

std::string SourceWriter::IndentBefore(std::size_t begin) const {
  std::size_t start = begin;
  // Only spaces and tabs directly before begin are taken, so an element that follows text on its
  // line gets no indentation.
  while (start > 0 && IsBlank(text()[start - 1]))
    --start;
  return std::string(text().substr(start, begin - start));
}

// New children take the indentation of their first original sibling element and the line end
// after the last child (a line added at the end then leaves the other lines as they were);
// without a sibling, the parent's indentation and one unit more.
void SourceWriter::FindChildLayout(Frame& frame) {
  frame.childLayoutKnown = true;
  const std::string& unit = layout_.style_.indent;
  frame.eol = layout_.style_.lineEnding;
  frame.childIndent = frame.node.type() == pugi::node_document ? "" : IndentOf(frame) + unit;
  if (!frame.span)
    return;
  for (pugi::xml_node child = frame.node.first_child(); child; child = child.next_sibling()) {
    const std::ptrdiff_t key = NodeKey(child);
    if (child.type() != pugi::node_element || key < 0)
      continue;
    // key points at the name, so the "<" is one byte before it.
    const std::size_t begin = static_cast<std::size_t>(key) - 1;
    const std::size_t lineEnd = text().find_last_of("\r\n", begin);
    // A sibling that begins on the parent's start-tag line has no line break of its own, so it
    // sets no layout.
    if (lineEnd == std::string::npos || lineEnd < frame.span->tagEnd)
      continue;
    frame.eol = LineEndAt(text(), lineEnd);
    frame.childIndent = IndentBefore(begin);
    break;
  }
  const std::size_t trailingBreak = text().find_first_of("\r\n", frame.span->trailStart);
  // find_first_of gives npos when there is no break, which is never below the content end, so the
  // layout found above stays.
  if (trailingBreak < frame.span->ContentEnd(text()))
    frame.eol = LineEndAt(text(), trailingBreak);
}

// No line break goes right after a text: it would become part of that text.
void SourceWriter::NewChildGap(Frame& parent, pugi::xml_node child) {
  if (parent.inlineChildren || !layout_.style_.indented || IsText(child.previous_sibling()))
    return;
  if (!parent.childLayoutKnown)
    FindChildLayout(parent);
  Out() += parent.eol;
  out_ += parent.childIndent;
}

void SourceWriter::WriteText(pugi::xml_node node, const SourceSpan* span) {
  Frame& parent = frames_.back();
  // An unchanged text is copied together with the gap before it.
  if (span && TextUnchanged(node, *span)) {
    Copy(span->gapStart, span->end);
    return;
  }
  // A value set back to what it was, after the text was taken out and put in again.
  const SourceSpan* parentSpan = parent.span;
  if (!span && parentSpan && parentSpan->onlyText && node.type() == pugi::node_pcdata &&
      !node.previous_sibling() && !node.next_sibling()) {
    // onlyText means the span that directly follows the parent's span was the parent's one text.
    const SourceSpan& was = parentSpan[1];
    if (TextUnchanged(node, was)) {
      Copy(was.begin(), was.end);
      return;
    }
  }
  if (span)
    Copy(span->gapStart, span->begin());
  std::string& out = Out();
  const XmlEncoding encoding = layout_.style_.encoding;
  if (node.type() == pugi::node_cdata && IsEncodable(node.value(), encoding)) {
    // "]]>" cannot stand inside a section: it is split over two.
    std::string value = node.value();
    // Each "]]>" becomes "]]]]><![CDATA[>": the section ends after "]]" and a new one opens before
    // ">". at advances 12 bytes into the replacement, past its own "]]>".
    for (std::size_t at = 0; (at = value.find("]]>", at)) != std::string::npos; at += 12)
      value.replace(at, 3, "]]]]><![CDATA[>");
    out += "<![CDATA[" + value + "]]>";
  } else {
    // A character the code page lacks becomes a reference, which a section would keep as is.
    AppendEscaped(out, node.value(), false);
  }
  // After a text, the element's end tag gets no line break of its own.
  parent.lastWasNew = false;
}

void SourceWriter::WriteOther(pugi::xml_node node, const SourceSpan* span) {
  Frame& parent = frames_.back();
  if (span) {
    Copy(span->gapStart, span->end);
    parent.lastWasNew = false;
    return;
  }
  NewChildGap(parent, node);
  XmlStringWriter writer;
  // A node that is neither an element nor a text, made after the load, is printed raw in UTF-8.
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  Out() += writer.out;
  parent.lastWasNew = true;
}

bool SourceWriter::Enter(pugi::xml_node node) {
  const SourceSpan* span = SpanOf(node);
  if (node.type() != pugi::node_element) {
    if (IsText(node))
      WriteText(node, span);
    else
      WriteOther(node, span);
    return false;
  }
  Frame& parent = frames_.back();
  const pugi::xml_node first = node.first_child();
  const bool hasChildren = static_cast<bool>(first);
  Frame frame;
  if (span) {
    parent.lastWasNew = false;
    if (!compareAll_ && !layout_.MayDiffer(*span)) {
      // When nothing below the element is marked and its children are still those read, it is
      // copied whole, and hint_ jumps past the spans of its descendants.
      if (const std::size_t after = layout_.SpanAfterReadNodes(node, *span)) {
        Copy(span->gapStart, span->end);
        hint_ = after;
        return false;
      }
    }
    const bool tagUnchanged = TagUnchanged(node, *span);
    // Most elements hold one value: when it is the text that was read, the whole element is.
    if (tagUnchanged && span->onlyText && first.type() == pugi::node_pcdata &&
        !first.next_sibling()) {
      const SourceSpan* textSpan = SpanOf(first);
      // span + 1 checks that the text is still the very node that followed the element when it was
      // read.
      if (textSpan == span + 1 && TextUnchanged(first, *textSpan)) {
        Copy(span->gapStart, span->end);
        return false;
      }
    }
    Copy(span->gapStart, span->begin());
    // An element that is still empty keeps its self-closing form.
    if (span->selfClosing && !hasChildren) {
      if (tagUnchanged)
        Copy(span->begin(), span->end);
      else
        AppendStartTag(Out(), node, true);
      return false;
    }
    if (span->selfClosing) {
      // It had no end tag in the source, so LeaveFrame writes "</NAME>" anew; reopened sends it
      // there.
      frame.reopened = true;
      frame.eol = layout_.style_.lineEnding;
      std::string& out = Out();
      AppendStartTag(out, node, false);
    } else if (tagUnchanged) {
      Copy(span->begin(), span->tagEnd);
    } else {
      AppendStartTag(Out(), node, false);
    }
  } else {
    parent.lastWasNew = true;
    // Restored entries are keyed by the node's internal object, as RememberRestored stores them.
    const auto found = layout_.restored_.find(node.internal_object());
    const SourceLayout::Restored* restored =
        found == layout_.restored_.end() ? nullptr : &found->second;
    if (restored && !restored->sourceGap.empty())
      Out() += restored->sourceGap;
    else
      NewChildGap(parent, node);
    // The remembered bytes are used only while the markup is still the one remembered with them.
    if (restored && !restored->sourceText.empty() && ElementMarkup(node) == restored->markup) {
      Out() += restored->sourceText;
      return false;
    }
    AppendStartTag(Out(), node, !hasChildren);
    if (!hasChildren)
      return false;
    if (!parent.childLayoutKnown)
      FindChildLayout(parent);
    frame.indent = parent.childIndent;
    frame.eol = parent.eol;
    // If the new element holds any text, no line breaks are put between its children.
    for (pugi::xml_node child : node.children())
      frame.inlineChildren = frame.inlineChildren || IsText(child);
  }
  frame.node = node;
  frame.span = span;
  frames_.push_back(std::move(frame));
  // A childless element read as "<a></a>" still needs its trailing bytes and end tag, which Leave
  // writes.
  if (!hasChildren)
    Leave();
  return hasChildren;
}

void SourceWriter::Leave() {
  Frame& frame = frames_.back();
  LeaveFrame(frame);
  frames_.pop_back();
}

void SourceWriter::LeaveFrame(Frame& frame) {
  const char* name = frame.node.name();
  // When the last child written was new, the end tag goes on a line of its own at the element's
  // indentation. This happens unless the source already has a line break there.
  const bool breakBeforeEnd = frame.lastWasNew && !frame.inlineChildren && layout_.style_.indented;
  if (breakBeforeEnd && !frame.childLayoutKnown)
    FindChildLayout(frame);
  if (!frame.span || frame.reopened) {
    std::string& out = Out();
    if (breakBeforeEnd)
      out += frame.eol + IndentOf(frame);
    out += "</";
    out += name;
    out += '>';
    return;
  }
  const SourceSpan& span = *frame.span;
  const std::size_t contentEnd = span.ContentEnd(text());
  const std::string_view trailing = text().substr(span.trailStart, contentEnd - span.trailStart);
  if (breakBeforeEnd && !std::memchr(trailing.data(), '\n', trailing.size()) &&
      !std::memchr(trailing.data(), '\r', trailing.size()))
    Out() += frame.eol + IndentOf(frame);
  else
    Copy(span.trailStart, contentEnd);
  // contentEnd + 2 is past "</". A renamed element whose source end tag no longer matches gets a
  // new one.
  if (text().compare(contentEnd + 2, std::strlen(name), name) == 0) {
    Copy(contentEnd, span.end);
  } else {
    std::string& out = Out();
    out += "</";
    out += name;
    out += '>';
  }
}

void SourceWriter::Walk(pugi::xml_node top, Frame* documentFrame) {
  if (documentFrame) {
    frames_.push_back(*documentFrame);
    top = top.first_child();
  }
  // Frames below base belong to the caller (the document frame or an element's parent frame), and
  // Walk never leaves them.
  const std::size_t base = frames_.size();
  pugi::xml_node node = top;
  while (node) {
    if (Enter(node)) {
      node = node.first_child();
      continue;
    }
    // Next in document order, leaving the elements walked out of, but never past top.
    pugi::xml_node next = node.next_sibling();
    while (!next && node != top && frames_.size() > base) {
      node = node.parent();
      Leave();
      next = node.next_sibling();
    }
    // For a single element, the walk ends once top and its descendants are done. For a document,
    // top is the first child, and its siblings follow.
    if (node == top && !documentFrame)
      break;
    node = next;
  }
  if (documentFrame) {
    // The document frame holds the whole-document span, so whatever follows the last top-level
    // node is copied as it was.
    const SourceSpan& span = *frames_.back().span;
    Copy(span.trailStart, span.end);
    frames_.pop_back();
  }
}

std::string SourceWriter::Document(const pugi::xml_document& doc) {
  Frame frame;
  frame.node = doc;
  frame.span = &layout_.spans_.back();
  frame.eol = layout_.style_.lineEnding;
  frame.childLayoutKnown = true;
  // The reserve leaves room for about a sixty-fourth more than the source.
  out_.reserve(text().size() + text().size() / 64);
  Walk(doc, &frame);
  Out();
  return std::move(out_);
}

std::string SourceWriter::Element(pugi::xml_node element) {
  Frame frame;
  frame.node = element.parent();
  // The parent's frame supplies the indentation and line end that new children take. Its span is
  // the whole-document span when the parent is the document.
  frame.span = element.parent().type() == pugi::node_document ? &layout_.spans_.back()
                                                              : SpanOf(element.parent());
  frame.eol = layout_.style_.lineEnding;
  frames_.push_back(frame);
  Walk(element, nullptr);
  // The parent frame was pushed here and Walk does not leave it, so it is dropped here.
  frames_.clear();
  Out();
  return std::move(out_);
}

}  // namespace pavona
