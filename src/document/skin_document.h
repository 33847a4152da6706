// The skin's skin.xml held in memory as two documents: the working one every read and edit
// goes to (and that Save writes), and the one as last opened or saved (whose name the window
// caption shows).
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "document/xml_file.h"

namespace pavona {

class SkinDocument {
 public:
  // Loads fileName into both documents. A document that already holds exactly that file is
  // not read again (the working document keeps its unsaved edits). All or nothing: when the
  // file cannot be read or parsed, nothing changes and SkinError is thrown.
  void Load(const std::string& fileName);

  // Writes the working document to fileName (atomically), then reads that file anew into the
  // opened document. On failure nothing changes and SkinError is thrown.
  void SaveWorking(const std::string& fileName);

  bool IsLoaded() const { return working_.loaded; }
  // Throws SkinError "No active document" before the first successful load.
  pugi::xml_node WorkingRoot() const;
  const pugi::xml_document& Working() const { return working_.doc; }
  const XmlFileStyle& WorkingStyle() const { return working_.style; }

  const std::string& WorkingFileName() const { return working_.fileName; }
  const std::string& OpenedFileName() const { return opened_.fileName; }

 private:
  struct Held {
    pugi::xml_document doc;
    XmlFileStyle style;
    std::string fileName;
    bool loaded = false;
  };
  Held working_;  // TempXML
  Held opened_;   // OrgXML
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
