// The names of the steps in the undo history, as the Edit menu shows them after "Undo" and
// "Redo".
#pragma once

#include <QString>

#include "shell/editor_state.h"

namespace pavona {

// What showing the page shown changed: lookups that created elements, size corrections.
QString PageCorrectionsStep(const EditorState& state);

}  // namespace pavona
