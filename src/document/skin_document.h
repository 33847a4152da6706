// The skin's skin.xml held in memory: the working document every read and edit goes to (and
// that Save writes), the text it was read from (so a save changes only what was edited), and
// the name of the file as last opened or saved (which the window caption shows).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_change.h"
#include "document/source_layout.h"
#include "document/xml_file.h"

namespace pavona {

class SkinDocument {
 public:
  SkinDocument();
  ~SkinDocument();
  SkinDocument(const SkinDocument&) = delete;
  SkinDocument& operator=(const SkinDocument&) = delete;
  // Takes over other's content, its file names and its observer.
  SkinDocument& operator=(SkinDocument&& other);

  // Loads fileName. A working document that already holds exactly that file is not read
  // again (it keeps its unsaved edits); the file is still read to check it when the opened
  // file was another. All or nothing: when the file cannot be read or parsed, nothing changes
  // and SkinError is thrown. bytesRead, when given, sees the file's bytes as read, on this thread
  // or on another while they are parsed; it has returned when Load does.
  using BytesSeen = std::function<void(std::string_view)>;
  void Load(const std::string& fileName, const BytesSeen& bytesRead = nullptr);
  // Loads bytes as if they had been read from fileName: a copy of another document's working
  // state (SavedBytes), read without touching the disk. All or nothing, as Load.
  void LoadBytes(std::string_view bytes, const std::string& fileName);

  // Writes the working document to fileName, changing only the bytes of what was edited; the
  // opened file is then fileName. On failure nothing changes and SkinError is thrown.
  void SaveWorking(const std::string& fileName);
  // The bytes SaveWorking would write.
  std::string SavedBytes() const;

  bool IsLoaded() const { return loaded_; }
  // Throws SkinError "No active document" before the first successful load.
  pugi::xml_node WorkingRoot() const;
  const pugi::xml_document& Working() const { return doc_; }
  const XmlFileStyle& WorkingStyle() const { return source_.style(); }

  const std::string& WorkingFileName() const { return workingFileName_; }
  const std::string& OpenedFileName() const { return openedFileName_; }
  // The document now stands for fileName, as if read from there: a recovered copy of a skin
  // takes the skin's name, and saves go there.
  void TakeFileName(const std::string& fileName) { workingFileName_ = openedFileName_ = fileName; }

  // Told of every change of the working document (document_edit.h), after it happened.
  void SetChangeObserver(ChangeObserver observer) { observer_ = std::move(observer); }
  const ChangeObserver& CurrentChangeObserver() const { return observer_; }

  // Changes with every change of the working document and whenever its tree is read anew, and
  // is never the same for two trees: an element found at one version is still where it was
  // found while the version stays.
  std::uint64_t TreeVersion() const { return treeVersion_; }

  // The loaded document that node belongs to, or none.
  static SkinDocument* Holding(pugi::xml_node node);
  // Marks what change touched for the next save, then tells the observer.
  void Report(const DocumentChange& change);
  const SourceLayout& Source() const { return source_; }
  SourceLayout& Source() { return source_; }

 private:
  struct ParsedSkin {
    XmlFileStyle style;
    BlockText text;
    pugi::xml_document doc;
  };
  static ParsedSkin ParseSkinBytes(BlockText bytes, const std::string& fileName,
                                   const BytesSeen& bytesRead);
  void Adopt(ParsedSkin parsed, const std::string& fileName);
  // While another file is parsed, an unedited document's tree goes; should that parse fail,
  // it is parsed again from the document's text.
  void SetTreeAside();
  void ParseTreeAgain();
  // The text goes too while the file it was opened from holds it byte for byte; the
  // fingerprint of the text set aside, or none when it stays.
  std::optional<std::size_t> SetTextAside();
  // Reads the text set aside from its file again and parses the tree again. Should the file
  // have changed during the parse, the document is what the file holds now, or none when that
  // cannot be read or parsed.
  void TakeTextBack(std::size_t fingerprint);
  void NewTreeVersion();

  pugi::xml_document doc_;
  SourceLayout source_;
  std::string workingFileName_;
  std::string openedFileName_;
  bool loaded_ = false;
  ChangeObserver observer_;
  std::uint64_t treeVersion_ = 0;
};

// "a_b_C" -> A, B, C. Empty names are kept ("A__B" gives three names).
std::vector<std::string> SplitElementPath(const std::string& path);

// The element an ElementPath names in the working document, creating every missing element
// on the way (appended as the last child). Throws without a document, on an empty name and on
// a missing name that cannot be an element's (only letters, digits, "-" and "." are created).
pugi::xml_node ResolveElementPath(const SkinDocument& document, const std::string& path);

// The text of the first child element named name, which is created empty when missing.
// Throws when that element holds anything but a single piece of text.
std::string ReadValue(pugi::xml_node element, const std::string& name);
void WriteValue(pugi::xml_node element, const std::string& name, const std::string& text);

// The element serialised with its descendants, without indentation.
std::string ElementMarkup(pugi::xml_node element);

// An element whose only child node is one piece of text.
bool IsTextElement(pugi::xml_node element);

}  // namespace pavona
