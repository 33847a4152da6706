// The document round trip: open the input as skin.xml, read and write back the value of every
// element as the editor does, save as Save does, and reopen. Aborts when the saved bytes do not
// parse, when the reopened tree differs, or when saving the reopened file changes its bytes
// (its layout, as read back, must give the same file).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "fuzz_failure.h"
#include "tree_compare.h"

using namespace pavona;

namespace {

// Every conversion a builder may apply to a value; refusals are part of the contract.
void Convert(const std::string& text) {
  const auto attempt = [](auto&& conversion) {
    try {
      conversion();
    } catch (const SkinError&) {
    }
  };
  attempt([&] { StrToIntStrict(text); });
  attempt([&] { StrToBoolStrict(text); });
  attempt([&] { TextToColour(text); });
  attempt([&] { IntegerAfterComma(text); });
  attempt([&] { TextToColour(ColourAfterComma(text)); });
  RecordPath(text);
  RecordImageFile(text);
  QuotedText(text);
}

// What the editor does to an element: an element holding one text is read, converted and
// written back unchanged; an element holding elements gets the child every page build asks
// for (created when missing).
void ExerciseValues(pugi::xml_node root) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node node = root; node;) {
    if (node.type() == pugi::node_element)
      elements.push_back(node);
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != root && !node.next_sibling())
      node = node.parent();
    node = node == root ? pugi::xml_node() : node.next_sibling();
  }
  for (pugi::xml_node element : elements) {
    const pugi::xml_node parent = element.parent();
    const std::string name = element.name();
    try {
      if (parent.type() == pugi::node_element && IsTextElement(element)) {
        const std::string text = ReadValue(parent, name);
        Convert(text);
        WriteValue(parent, name, text);
      } else if (element.first_child() && !IsTextElement(element)) {
        ReadValue(element, "WIDTH");
      }
    } catch (const SkinError&) {
      // names that cannot be created, and elements holding mixed content
    }
  }
}

// Where two saves of the same document part, with the bytes around it.
std::string FirstByteDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at])
    ++at;
  const std::size_t from = at < 20 ? 0 : at - 20;
  return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 40) + "\" and \"" +
         b.substr(from, 40) + "\"";
}

// Where the input and the saved file are written: the document opens skin.xml from a file.
std::string gFolder;

std::string WriteFile(const char* name, const std::string& bytes) {
  const std::string fileName = gFolder + "/" + name;
  std::ofstream(fileName, std::ios::binary | std::ios::trunc) << bytes;
  return fileName;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pavona-fuzz-XXXXXX";
  if (!mkdtemp(folder))
    FuzzFailure("no temporary folder");
  gFolder = folder;
  std::atexit([] {
    for (const char* name : {"/skin.xml", "/saved.xml"})
      std::remove((gFolder + name).c_str());
    std::remove(gFolder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  SkinDocument working;
  try {
    working.Load(WriteFile("skin.xml", bytes));
  } catch (const SkinError&) {
    return 0;  // refused at open: nothing to save
  }
  if (!working.WorkingRoot())
    return 0;
  ExerciseValues(working.WorkingRoot());

  const std::string saved = working.SavedBytes();
  SkinDocument reopened;
  try {
    reopened.Load(WriteFile("saved.xml", saved));
  } catch (const SkinError& error) {
    FuzzFailure(std::string("the saved file does not parse: ") + error.what());
  }
  const std::string difference = FirstTreeDifference(working.Working(), reopened.Working());
  if (!difference.empty())
    FuzzFailure("the reopened document differs: " + difference);
  const std::string savedAgain = reopened.SavedBytes();
  if (savedAgain != saved)
    FuzzFailure("a second save changes the file " + FirstByteDifference(saved, savedAgain));
  return 0;
}
