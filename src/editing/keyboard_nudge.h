// The window's own look at every key-down before the focused control gets it: the arrow keys
// nudge the selected object by 1 pixel, or 10 with Ctrl alone.
#pragma once

#include <Qt>

#include "session/editor_state.h"

namespace pavona {

// Whether the key-down is consumed. With nothing selected every key-down is; with a shape
// selected the arrows move it within the page picture and write it at each step, while the
// page tabs and the Object Box are disabled; with an image selected the arrows move it and
// every key-down writes it; with several selected the arrows move them all, each written; a
// locked object never moves (the arrows are taken all the same). Throws
// SkinError from the write; the tabs and the box are enabled again all the same.
bool NudgeSelection(EditorState& state, int key, Qt::KeyboardModifiers modifiers);

}  // namespace pavona
