// The property panel with several objects selected: each field shows the value all of them
// share, and stays empty where they differ. Showing is not an edit: nothing is written.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// Caption (the key object's), position, size and label offsets (a menu button's Left and Top
// relative to the menu origin, as for one); the text controls are enabled where every selected
// object has a label, and show what the labels share while the Fonts box is checked. Each
// label is placed again by its alignment and offsets. Throws SkinError for a menu origin that
// is no integer.
void ShowSharedProperties(EditorState& state);

}  // namespace pavona
