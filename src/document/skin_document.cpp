#include "document/skin_document.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string_view>
#include <utility>

#include "document/document_edit.h"
#include "document/file_write.h"
#include "document/markup_count.h"
#include "document/run_beside.h"
#include "document/skin_error.h"
#include "document/value_text.h"

namespace pavona {

namespace {

// The documents alive, so that a change made through a node reaches its document's observer.
// Documents may live on several threads (a skin check works on a copy of its own), so the
// list is only ever used under its lock.
std::vector<SkinDocument*>& LiveDocuments() {
  static std::vector<SkinDocument*> documents;
  return documents;
}

std::mutex& LiveDocumentsLock() {
  static std::mutex lock;
  return lock;
}

bool HoldsSingleText(pugi::xml_node element) {
  const pugi::xml_node first = element.first_child();
  if (!first)
    return true;  // no content reads as the empty text
  if (first.next_sibling())
    return false;
  return first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
}

SkinError NotSingleText(const std::string& name) {
  return SkinError("The element <" + name + "> holds more than a single text");
}

// Calls take with each name of path ("SCREENS_MAIN": "SCREENS", then "MAIN"), upper-cased, in
// one string.
template <typename Take>
void ForEachPathName(const std::string& path, Take take) {
  std::string name;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = path.find('_', start);
    name.assign(path, start, bar == std::string::npos ? std::string::npos : bar - start);
    name = UpperAscii(std::move(name));
    take(name);
    if (bar == std::string::npos)
      return;
    start = bar + 1;
  }
}

pugi::xml_node ChildCreating(pugi::xml_node parent, const std::string& name) {
  if (name.empty())
    throw SkinError("An element name cannot be empty");
  const pugi::xml_node child = parent.child(name.c_str());
  return child ? child : CreateChildElement(parent, name);
}

}  // namespace

SkinDocument::ParsedSkin SkinDocument::ParseSkinBytes(BlockText bytes, const std::string& fileName,
                                                      const BytesSeen& bytesRead) {
  ParsedSkin parsed;
  // The caller's look at the bytes (the file's fingerprint) takes a third as long as the parse.
  // When the text parsed is the bytes as read, which the parse only reads, it runs beside it.
  std::future<void> seeing;
  try {
    // Counted before the layout is looked for, which takes seconds on such a file. In the bytes
    // of a UTF-16 file every "<" is still one such byte (other characters may add some).
    CheckMarkupCount(bytes, "a skin file");
    const bool textIsBytes = DecodesUnchanged(bytes);
    if (bytesRead && !textIsBytes)
      bytesRead(bytes);
    parsed.text = DecodeXmlText(std::move(bytes), parsed.style);
    if (bytesRead && textIsBytes)
      seeing = RunBeside([&bytesRead, &parsed] { bytesRead(parsed.text); });
    ParseXmlText(parsed.text, parsed.doc);
  } catch (const SkinError& error) {
    if (seeing.valid())
      seeing.wait();  // runs it here when no thread could be had
    throw SkinError("Error reading \"" + fileName + "\": " + error.what());
  }
  if (seeing.valid())
    seeing.get();
  return parsed;
}

SkinDocument::SkinDocument() {
  NewTreeVersion();
  const std::lock_guard<std::mutex> hold(LiveDocumentsLock());
  LiveDocuments().push_back(this);
}

void SkinDocument::NewTreeVersion() {
  static std::atomic<std::uint64_t> next{1};
  treeVersion_ = next.fetch_add(1, std::memory_order_relaxed);
}

SkinDocument::~SkinDocument() {
  const std::lock_guard<std::mutex> hold(LiveDocumentsLock());
  auto& documents = LiveDocuments();
  documents.erase(std::find(documents.begin(), documents.end(), this));
}

SkinDocument& SkinDocument::operator=(SkinDocument&& other) {
  const std::lock_guard<std::mutex> hold(LiveDocumentsLock());  // Holding reads doc_, loaded_
  doc_ = std::move(other.doc_);
  source_ = std::move(other.source_);
  workingFileName_ = std::move(other.workingFileName_);
  openedFileName_ = std::move(other.openedFileName_);
  loaded_ = std::exchange(other.loaded_, false);
  observer_ = std::move(other.observer_);
  NewTreeVersion();
  other.NewTreeVersion();
  return *this;
}

SkinDocument* SkinDocument::Holding(pugi::xml_node node) {
  const pugi::xml_node root = node.root();
  const std::lock_guard<std::mutex> hold(LiveDocumentsLock());
  for (SkinDocument* document : LiveDocuments())
    if (document->loaded_ && root == document->doc_)
      return document;
  return nullptr;
}

void SkinDocument::Report(const DocumentChange& change) {
  // A removed element is marked through its parent (change.element) as an added one is.
  source_.MarkChanged(change.element);
  NewTreeVersion();
  if (observer_)
    observer_(change);
}

void SkinDocument::Load(const std::string& fileName, const BytesSeen& bytesRead) {
  const bool workingHolds = loaded_ && workingFileName_ == fileName;
  if (workingHolds && openedFileName_ == fileName)
    return;

  // Parse everything first so a failure leaves the document as it was. Another file's parse
  // need not wait beside the tree of an unedited document, nor beside its text while its file
  // holds it: should the parse fail, the tree is parsed again from that text.
  const bool treeAside = loaded_ && !workingHolds && !source_.Edited() && !source_.text().empty();
  if (treeAside)
    SetTreeAside();
  const std::optional<std::size_t> textAside = treeAside ? SetTextAside() : std::nullopt;
  ParsedSkin parsed;
  try {
    parsed = ParseSkinBytes(ReadFileBytes<BlockText>(fileName), fileName, bytesRead);
  } catch (...) {
    if (textAside)
      TakeTextBack(*textAside);
    else if (treeAside)
      ParseTreeAgain();
    throw;
  }
  openedFileName_ = fileName;
  if (workingHolds)
    return;
  Adopt(std::move(parsed), fileName);
}

void SkinDocument::SetTreeAside() {
  source_.ForgetNodes();
  const std::lock_guard<std::mutex> hold(LiveDocumentsLock());  // Holding reads doc_
  doc_.reset();
}

void SkinDocument::ParseTreeAgain() {
  // The same text gives the same tree; only the nodes' addresses are new.
  ParseXmlText(source_.text(), doc_);
  NewTreeVersion();
}

namespace {

std::size_t FingerprintOf(const BlockText& text) {
  return std::hash<std::string_view>()(std::string_view(text.data(), text.size()));
}

}  // namespace

std::optional<std::size_t> SkinDocument::SetTextAside() {
  try {
    if (ReadFileBytes<BlockText>(openedFileName_) != source_.text())
      return std::nullopt;
  } catch (const SkinError&) {
    return std::nullopt;
  }
  const std::size_t fingerprint = FingerprintOf(source_.text());
  source_.DropText();
  return fingerprint;
}

void SkinDocument::TakeTextBack(std::size_t fingerprint) {
  try {
    BlockText bytes = ReadFileBytes<BlockText>(openedFileName_);
    if (FingerprintOf(bytes) == fingerprint) {
      source_.TakeTextBack(std::move(bytes));
      ParseTreeAgain();
      return;
    }
    // Another program wrote the file during the parse: the unedited document becomes what the
    // file holds now.
    Adopt(ParseSkinBytes(std::move(bytes), openedFileName_, nullptr), workingFileName_);
  } catch (const SkinError&) {
    const std::lock_guard<std::mutex> hold(LiveDocumentsLock());  // Holding reads loaded_
    loaded_ = false;
    source_.Clear();
  }
}

void SkinDocument::LoadBytes(std::string_view bytes, const std::string& fileName) {
  ParsedSkin parsed = ParseSkinBytes(BlockText(bytes.data(), bytes.size()), fileName, nullptr);
  openedFileName_ = fileName;
  Adopt(std::move(parsed), fileName);
}

void SkinDocument::Adopt(ParsedSkin parsed, const std::string& fileName) {
  {
    const std::lock_guard<std::mutex> hold(LiveDocumentsLock());  // Holding reads doc_, loaded_
    doc_ = std::move(parsed.doc);
    loaded_ = true;
  }
  NewTreeVersion();
  source_.Adopt(std::move(parsed.text), parsed.style);
  workingFileName_ = fileName;
}

std::string SkinDocument::SavedBytes() const {
  WorkingRoot();  // throws without a document
  return source_.Render(doc_);
}

void SkinDocument::SaveWorking(const std::string& fileName) {
  // The whole text is made before the file is touched.
  WriteFileAtomically(fileName, SavedBytes());
  openedFileName_ = fileName;
}

pugi::xml_node SkinDocument::WorkingRoot() const {
  if (!loaded_)
    throw SkinError("No active document");
  return doc_.document_element();
}

std::vector<std::string> SplitElementPath(const std::string& path) {
  std::vector<std::string> names;
  ForEachPathName(path, [&names](const std::string& name) { names.push_back(name); });
  return names;
}

pugi::xml_node ResolveElementPath(const SkinDocument& document, const std::string& path) {
  pugi::xml_node current = document.WorkingRoot();
  // A page's build resolves a path for every value it reads, most of them starting as the one
  // before: the elements of the last path resolved on this thread are kept while its document
  // stays as it was, and a path is walked on from the last element it shares.
  struct LastPath {
    const SkinDocument* document = nullptr;
    std::uint64_t version = 0;
    std::vector<std::string> names;
    std::vector<pugi::xml_node> elements;
    bool resolving = false;  // a creation's observer may resolve a path meanwhile
  };
  thread_local LastPath last;
  if (last.resolving) {
    ForEachPathName(
        path, [&current](const std::string& name) { current = ChildCreating(current, name); });
    return current;
  }
  bool onLastPath = last.document == &document && last.version == document.TreeVersion();
  last.document = nullptr;  // until this path is resolved whole
  last.resolving = true;
  std::size_t depth = 0;
  try {
    ForEachPathName(path, [&](const std::string& name) {
      onLastPath = onLastPath && depth < last.names.size() && last.names[depth] == name;
      if (onLastPath) {
        current = last.elements[depth++];
        return;
      }
      current = ChildCreating(current, name);
      last.names.resize(depth);
      last.elements.resize(depth);
      last.names.push_back(name);
      last.elements.push_back(current);
      ++depth;
    });
  } catch (...) {
    last.resolving = false;
    throw;
  }
  last.names.resize(depth);
  last.elements.resize(depth);
  last.document = &document;
  last.version = document.TreeVersion();
  last.resolving = false;
  return current;
}

std::string ReadValue(pugi::xml_node element, const std::string& name) {
  const pugi::xml_node value = ChildCreating(element, name);
  if (!HoldsSingleText(value))
    throw NotSingleText(name);
  return value.first_child().value();
}

void WriteValue(pugi::xml_node element, const std::string& name, const std::string& text) {
  const pugi::xml_node value = ChildCreating(element, name);
  if (!HoldsSingleText(value))
    throw NotSingleText(name);
  SetElementText(value, text);
}

std::string ElementMarkup(pugi::xml_node element) {
  XmlStringWriter writer;
  element.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.out;
}

bool IsTextElement(pugi::xml_node element) {
  const pugi::xml_node first = element.first_child();
  return first && !first.next_sibling() &&
         (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata);
}

}  // namespace pavona
