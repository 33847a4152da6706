#include "pages/page_rebuild.h"

#include <utility>

#include "pages/page_show.h"

namespace pavona {

namespace {

// The object of that name and element among objects and everything they own.
template <typename Objects>
OverlayObject* FindNamed(const Objects& objects, const QString& name, const QString& elementPath) {
  for (const auto& each : objects) {
    OverlayObject* object = &*each;
    if (object->name == name && object->elementPath == elementPath)
      return object;
    if (OverlayObject* owned = FindNamed(object->owned(), name, elementPath))
      return owned;
  }
  return nullptr;
}

// A rebuild after an undo is a view of the document: what it would report or ask about
// (size corrections) is put back with everything else it changes.
class SilentPrompts : public Prompts {
 public:
  void Message(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
  bool AskYesNoDefaultNo(const QString&) override { return false; }
  SaveChoice AskToSaveChanges(const QString&, const QString&) override {
    return SaveChoice::Cancel;
  }
  bool ChooseFileToOpen(FileDialogSettings&) override { return false; }
  bool ChooseFileToSave(FileDialogSettings&) override { return false; }
};

}  // namespace

void RebuildPageAfterHistoryMove(EditorState& state) {
  if (state.pageRecord.empty())
    return;  // no page shown
  const OverlayObject* selected = state.canvas.selected();
  const QString name = selected ? selected->name : QString();
  const QString elementPath = selected ? selected->elementPath : QString();
  state.canvas.setSelected(nullptr);

  SilentPrompts silent;
  Prompts* prompts = std::exchange(state.prompts, &silent);
  try {
    state.history.RunWithoutChanges([&] {
      BuildShownPageObjects(state);
      // The build leaves its last object selected; what was selected before counts.
      state.canvas.setSelected(
          name.isEmpty() ? nullptr : FindNamed(state.canvas.CanvasOwned(), name, elementPath));
      if (state.history.showAfterMove)
        state.history.showAfterMove();
    });
  } catch (...) {
    state.prompts = prompts;
    throw;
  }
  state.prompts = prompts;
}

void RebuildPageOnHistoryMoves(EditorState& state) {
  state.history.afterMove = [&state] { RebuildPageAfterHistoryMove(state); };
}

}  // namespace pavona
