// Binds the text settings of the property panel to the per-object text operations.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// "  Enable Text" and the four style boxes run their operations on every real change, by the
// user or by code. The font and size boxes are drop-down lists, which report only the user's
// choices: the window calls SetLabelFontName and SetLabelFontSize for those itself.
void BindTextHandlers(EditorState& state);

}  // namespace pavona
