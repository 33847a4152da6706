/*
 * Save and Save As write the working document through SaveWorking and then mark the undo history
 * as saved; Save As also takes on the file name the document reports.
 */
#include "shell/skin_save.h"

#include "session/startup_values.h"

namespace pavona {

QString WindowCaption(const EditorState& state) {
  return QString::fromStdString(StartupCaption() + " - " + state.document.OpenedFileName());
}

void SaveSkin(EditorState& state) {
  state.document.SaveWorking(state.skinFileName);
  state.history.MarkSaved();
}

void SaveSkinAs(EditorState& state, const std::string& fileName) {
  state.document.SaveWorking(fileName);
  // The name is read back from the document, so SkinFileName matches the name the caption shows.
  state.skinFileName = state.document.OpenedFileName();
  state.history.MarkSaved();
}

}  // namespace pavona
