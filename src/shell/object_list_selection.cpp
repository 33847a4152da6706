/*
 * Turns a click on the Objects list into a selection change. Alone replaces the selection, sending
 * a channel copy to its shape. Toggle goes through ToggleSelected. Range toggles on every
 * unselected object between the key object's row and the chosen one.
 */
#include "shell/object_list_selection.h"

#include <algorithm>

#include "editing/multi_selection.h"
#include "editing/selection.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

void SelectAlone(EditorState& state, OverlayObject& chosen) {
  OverlayObject* target = &chosen;
  if (chosen.kind() == ObjectKind::ChannelCopy) {
    // If the copied shape is not found on the canvas, the copy itself is selected.
    if (OverlayObject* shape = state.canvas.FindCanvasOwned(CopiedShapeName(chosen.name)))
      target = shape;
  }
  state.canvas.setSelected(target);
  ShowKeyObject(state);
}

// Adds every object from the key object's row to the chosen one's; the first refusal is told.
QString AddRange(EditorState& state, OverlayObject& chosen,
                 const std::vector<OverlayObject*>& listed) {
  const auto to = std::find(listed.begin(), listed.end(), &chosen);
  const auto from = std::find(listed.begin(), listed.end(), state.canvas.selected());
  // With no key object in the list, or the chosen one missing from it, a Range acts as a Toggle.
  if (to == listed.end() || from == listed.end())
    return ToggleSelected(state, chosen);  // no range without both ends
  QString refusal;
  // The range includes both ends and runs either way. With the key object at row 5 and the chosen
  // one at row 2, rows 2 to 5 are covered.
  const auto [first, last] = std::minmax(from, to);
  for (auto at = first; at <= last; ++at) {
    // Already selected objects are skipped, so the range never takes one out.
    if (state.canvas.isSelected(*at))
      continue;
    const QString why = ToggleSelected(state, **at);
    // Only the first non-empty refusal is kept and returned.
    if (refusal.isEmpty())
      refusal = why;
  }
  return refusal;
}

}  // namespace

QString SelectListedObject(EditorState& state, OverlayObject& chosen, ListSelect how,
                           const std::vector<OverlayObject*>& listed) {
  switch (how) {
    case ListSelect::Alone:
      SelectAlone(state, chosen);
      return QString();
    case ListSelect::Toggle:
      return ToggleSelected(state, chosen);
    case ListSelect::Range:
      return AddRange(state, chosen, listed);
  }
  // This is reached only for a value outside the three listed.
  return QString();
}

}  // namespace pavona
