// Template import: the input is an .xlt file, imported as Import does into each of a few small
// skins (UTF-8 with spaces, Latin-1 with tabs and CR LF, one line). Aborts when an import that
// was refused changed the document, or when the file saved after an accepted import does not
// reopen to the document imported into.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "document/skin_error.h"
#include "fuzz_failure.h"
#include "session/editor_state.h"
#include "templates/template_transfer.h"
#include "tree_compare.h"

using namespace pavona;

namespace {

// Entry n is written once as skin<n>.xml, and every input is imported into each entry in this
// order, so one more entry means one more import per input.
const char* const kSkins[] = {
    ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SKIN>\n  <SCREENS>\n    <MAIN>\n"
     "      <WIDTH>800</WIDTH>\n      <HEIGHT>480</HEIGHT>\n      <BUTTONS>\n"
     "        <BUTTON1>\n          <X>10</X>\n          <Y>10</Y>\n"
     "          <FONTNAME>Caf\xc3\xa9</FONTNAME>\n        </BUTTON1>\n      </BUTTONS>\n"
     "    </MAIN>\n  </SCREENS>\n  <DIALOGS>\n    <SYSINFO />\n  </DIALOGS>\n</SKIN>\n"),
    ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<SKIN>\r\n\t<SCREENS>\r\n\t\t<MAIN>\r\n"
     "\t\t\t<WIDTH>800</WIDTH>\r\n\t\t\t<FONTNAME>Caf\xe9</FONTNAME>\r\n"
     "\t\t\t<BLANK> </BLANK>\r\n\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n"),
    ("<SKIN><SCREENS><MAIN><WIDTH>800</WIDTH><NAME><![CDATA[a<b]]></NAME></MAIN></SCREENS>"
     "</SKIN>"),
};

// Chooses the template file in every open dialog.
class TemplatePrompts : public Prompts {
 public:
  // file is the path that every open dialog receives as its chosen file.
  explicit TemplatePrompts(QString file) : file_(std::move(file)) {}
  void Message(const QString&) override {}
  // Both kinds of question, including the default-no one, are answered yes, so an import step that
  // asks goes ahead instead of stopping.
  bool AskYesNo(const QString&) override { return true; }
  bool AskYesNoDefaultNo(const QString&) override { return true; }
  SaveChoice AskToSaveChanges(const QString&, const QString&) override {
    return SaveChoice::Discard;
  }
  // Reports the template as chosen and returns true, as a user picking it would, so ImportTemplate
  // goes on to read it.
  bool ChooseFileToOpen(FileDialogSettings& settings) override {
    settings.fileName = file_;
    return true;
  }
  // Returns false, as a cancelled save dialog would.
  bool ChooseFileToSave(FileDialogSettings&) override { return false; }

 private:
  QString file_;
};

QCoreApplication* gApplication = nullptr;
// Holds the skins, page.xlt and saved.xml; each run overwrites the same names in it, so FilePath
// and WriteFile work only after LLVMFuzzerInitialize has set it.
QTemporaryDir* gFolder = nullptr;

std::string FilePath(const QString& name) {
  return gFolder->filePath(name).toStdString();
}

// Without the synchronised write of Save, which would only slow every run.
std::string WriteFile(const QString& name, const std::string& bytes) {
  const std::string fileName = FilePath(name);
  // Binary and truncating, so the bytes land exactly as given (skin 1 keeps its CR LF) and a
  // shorter input leaves no tail of the previous one.
  std::ofstream(fileName, std::ios::binary | std::ios::trunc) << bytes;
  return fileName;
}

void ImportInto(const std::string& skinFile, const std::string& templateFile) {
  // A fresh state for each skin, so nothing one import changed is seen by the next.
  EditorState state;
  TemplatePrompts prompts(QString::fromStdString(templateFile));
  state.prompts = &prompts;
  state.document.Load(skinFile);

  pugi::xml_document before;
  // xml_document::reset with a document copies it, so later edits of the working tree leave this
  // snapshot as it was.
  before.reset(state.document.Working());
  const std::string bytesBefore = state.document.SavedBytes();
  FileDialogSettings dialog;
  try {
    // The template path reaches the import only through ChooseFileToOpen; a refused import is
    // signalled by a SkinError.
    ImportTemplate(state, dialog);
  } catch (const SkinError& error) {
    // A refused import must leave both the tree and the bytes that would be saved exactly as they
    // were before it.
    const std::string difference = FirstTreeDifference(before, state.document.Working());
    if (!difference.empty())
      FuzzFailure(std::string("a refused import changed the document: ") + difference +
                  " (refused with: " + error.what() + ")");
    if (state.document.SavedBytes() != bytesBefore)
      FuzzFailure(std::string("a refused import changed the saved file (refused with: ") +
                  error.what() + ")");
    return;
  }

  SkinDocument reopened;
  try {
    // The accepted result goes through the same Load path as any skin, from saved.xml, which each
    // call overwrites.
    reopened.Load(WriteFile("saved.xml", state.document.SavedBytes()));
  } catch (const SkinError& error) {
    FuzzFailure(std::string("the file saved after an import does not open: ") + error.what());
  }
  // The reopened tree must match the imported one under the comparison's rules, for example a
  // CDATA section read back as plain text still counts as equal.
  const std::string difference = FirstTreeDifference(state.document.Working(), reopened.Working());
  if (!difference.empty())
    FuzzFailure("the file saved after an import reopens differently: " + difference);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  gApplication = new QCoreApplication(*argc, *argv);
  gFolder = new QTemporaryDir;
  // Deleting the folder at exit removes the temporary directory and everything written into it.
  std::atexit([] { delete gFolder; });
  for (std::size_t n = 0; n < std::size(kSkins); ++n)
    WriteFile(QString("skin%1.xml").arg(n), kSkins[n]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string templateFile =
      WriteFile("page.xlt", std::string(reinterpret_cast<const char*>(data), size));
  // Each skin is imported into from its file on disk, written once at initialisation and never
  // modified by a run.
  for (std::size_t n = 0; n < std::size(kSkins); ++n)
    ImportInto(FilePath(QString("skin%1.xml").arg(n)), templateFile);
  return 0;
}
