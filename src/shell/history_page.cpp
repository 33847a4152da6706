/*
 * Rebuilds the shown page's overlay objects after an undo or redo, without letting the build
 * change the document. It then selects again the object that has the same name and element path.
 */
#include "shell/history_page.h"

#include <utility>

#include "shell/page_show.h"

namespace pavona {

namespace {

// The object of that name and element among objects and everything they own.
template <typename Objects>
OverlayObject* FindNamed(const Objects& objects, const QString& name, const QString& elementPath) {
  // The search is depth first, and the first match in list order wins.
  for (const auto& each : objects) {
    OverlayObject* object = &*each;
    if (object->name == name && object->elementPath == elementPath)
      return object;
    if (OverlayObject* owned = FindNamed(object->owned(), name, elementPath))
      return owned;
  }
  return nullptr;
}

}  // namespace

void RebuildPageAfterHistoryMove(EditorState& state) {
  if (state.pageRecord.empty())
    return;  // no page shown
  // The selection is remembered by name and element path, and cleared before the build replaces
  // the objects.
  const OverlayObject* selected = state.canvas.selected();
  const QString name = selected ? selected->name : QString();
  const QString elementPath = selected ? selected->elementPath : QString();
  state.canvas.setSelected(nullptr);

  // With prompts null, the build shows no messages. prompts is restored whether the build returns
  // or throws.
  Prompts* prompts = std::exchange(state.prompts, nullptr);
  try {
    state.history.RunWithoutChanges([&state] { BuildShownPageObjects(state); });
  } catch (...) {
    state.prompts = prompts;
    throw;
  }
  state.prompts = prompts;
  // When no object matches any more, nothing stays selected.
  if (!name.isEmpty())
    state.canvas.setSelected(FindNamed(state.canvas.CanvasOwned(), name, elementPath));
}

}  // namespace pavona
