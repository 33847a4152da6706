// The one way a user's action runs: guarded, and recorded as one undo step.
#pragma once

#include <QString>
#include <functional>

#include "session/editor_state.h"

namespace pavona {

// Runs action guarded (a failure is shown through the state's prompts) as one user action:
// its changes of the document are one undo step named step, folded into the step before when
// merge says so. What the action did before a failure stays done and can be undone. Returns
// whether the action ran to its end.
bool RunUserAction(EditorState& state, const QString& step, const StepMerge& merge,
                   const std::function<void()>& action);

}  // namespace pavona
