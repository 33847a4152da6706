/*
 * Exports and imports page templates through the skin's file dialogs. Both commands pass the
 * dialog through SetUpTemplateDialog, which points it at the templates folder with the .xlt filter
 * and keeps its earlier file name and folder, and through PutBack afterwards. Export composes the
 * bytes before any dialog opens. Import reads and parses the whole file before it resolves the
 * named element, so a bad template throws before the document gains anything.
 */
#include "templates/template_transfer.h"

#include "document/element_replace.h"
#include "document/file_bytes.h"
#include "document/file_write.h"
#include "document/regular_file.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "templates/page_template.h"

namespace pavona {

namespace {

const QString kTemplateFilter = QStringLiteral("Template File (*.xlt)|*.XLT");
const QString kTemplateExtension = QStringLiteral(".xlt");
// A template holds one page, a small part of a skin: a file of this size is none.
constexpr std::uint64_t kMaxTemplateBytes = std::uint64_t{16} << 20;

// What a dialog showed before a template command set it up; nothing when it had no file name.
struct RememberedDialog {
  QString fileName;
  QString initialFolder;
};

// A dialog with an empty file name gives an empty RememberedDialog, which the callers take as
// nothing to give back.
RememberedDialog SetUpTemplateDialog(FileDialogSettings& dialog, const std::string& folder) {
  dialog.defaultExtension = kTemplateExtension;
  dialog.filter = kTemplateFilter;
  RememberedDialog remembered;
  if (!dialog.fileName.isEmpty())
    remembered = {dialog.fileName, dialog.initialFolder};
  // The folder is replaced only after it has been remembered, so remembered holds the folder the
  // dialog had before.
  dialog.initialFolder = QString::fromStdString(folder);
  return remembered;
}

void PutBack(FileDialogSettings& dialog, const RememberedDialog& remembered) {
  dialog.fileName = remembered.fileName;
  dialog.initialFolder = remembered.initialFolder;
}

}  // namespace

void ExportTemplate(EditorState& state, FileDialogSettings& saveDialog) {
  const std::string path = RecordPath(state.pageRecord);
  const pugi::xml_node page = ResolveElementPath(state.document, path);
  const std::string bytes = ComposeTemplate(path, page, state.document.WorkingStyle());

  const RememberedDialog remembered = SetUpTemplateDialog(saveDialog, state.templatesFolder);
  // On cancel the earlier name and folder come back only when there was a name; otherwise the
  // dialog keeps the templates folder and filter.
  if (!state.prompts->ChooseFileToSave(saveDialog)) {
    if (!remembered.fileName.isEmpty())
      PutBack(saveDialog, remembered);
    return;
  }
  // If the write throws, PutBack is not reached and the dialog keeps the chosen name.
  WriteFileAtomically(saveDialog.fileName.toStdString(), bytes);
  // This runs even when nothing was remembered, and the dialog's file name and folder then end up
  // empty.
  PutBack(saveDialog, remembered);
}

bool ImportTemplate(EditorState& state, FileDialogSettings& openDialog) {
  const RememberedDialog remembered = SetUpTemplateDialog(openDialog, state.templatesFolder);
  // The open dialog starts without a name. A cancel returns before PutBack, so the dialog keeps
  // the templates folder and an empty name.
  openDialog.fileName.clear();
  if (!state.prompts->ChooseFileToOpen(openDialog))
    return false;
  const std::string fileName = openDialog.fileName.toStdString();
  // If the read throws, PutBack is not reached.
  const std::string bytes = ReadRegularFile(fileName, kMaxTemplateBytes, "a template");
  PutBack(openDialog, remembered);

  // Everything is checked before the lookup, which creates the elements along the path.
  PageTemplate parsed;
  try {
    // The working skin's encoding is passed on so that the template's text can be decoded for this
    // skin.
    parsed = ParseTemplate(bytes, state.document.WorkingStyle().encoding);
  } catch (const SkinError& error) {
    // The parser's message is rethrown with the file name in front, as in: Error reading template
    // "a.xlt": followed by the message.
    throw SkinError("Error reading template \"" + fileName + "\": " + error.what());
  }
  const pugi::xml_node target = ResolveElementPath(state.document, parsed.elementPath);
  // The template's element takes the place of target, which may just have been created by the
  // lookup.
  ReplaceElement(state.document, target, parsed.body.document_element());
  return true;
}

}  // namespace pavona
