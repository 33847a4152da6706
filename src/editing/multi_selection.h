// Selecting several objects of the page: Shift or Ctrl with a click, a rubber band, all of
// them, none. The first selected is the key object, which the property panel names.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

// Objects whose drags move more than themselves (mixer channel shapes and their copies, the
// menu picture) are only ever selected alone.
bool SelectsAlone(const OverlayObject& object);

// The page's objects a rubber band or Select All can take, bottom first: shown (not hidden)
// shapes and images the mouse can press, less those that select alone.
std::vector<OverlayObject*> SelectableObjects(const EditorState& state);

// Adds the pressed object (a label: its shape) to the selection, or takes it out. Returns why
// nothing changed when the object, or the selection, must stay alone; empty otherwise.
QString ToggleSelected(EditorState& state, OverlayObject& pressed);

// Selects the objects the page rectangle touches (wholly: only those wholly inside it); with
// extend they are added to the selection instead of replacing it.
void SelectInRectangle(EditorState& state, const QRect& pageRect, bool wholly, bool extend);

void SelectAllObjects(EditorState& state);
void ClearSelection(EditorState& state);

// Fills the property panel from the key object alone, from what several selected objects
// share, or empties it.
void ShowKeyObject(EditorState& state);

}  // namespace pavona
