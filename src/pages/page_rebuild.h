// What the editor shows after an undo or redo.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// Builds the objects of the page shown again from the working document, selects again the
// object that was selected, when the page still has it, and runs the history's showAfterMove.
// All this is only a view: what its lookups, size corrections and field handlers would change
// is put back, and it shows no message. Throws SkinError from the builders.
void RebuildPageAfterHistoryMove(EditorState& state);

// Makes every undo and redo of state's history rebuild the page shown, as above. Whoever
// builds a state that shows pages connects it.
void RebuildPageOnHistoryMoves(EditorState& state);

}  // namespace pavona
