#include "session/user_action.h"

#include "session/guarded.h"

namespace pavona {

bool RunUserAction(EditorState& state, const QString& step, const StepMerge& merge,
                   const std::function<void()>& action) {
  // The step stays open until the failure has been shown, as it would for any message the
  // action itself shows.
  const UserAction userAction(state.history, step, merge);
  return RunGuarded(*state.prompts, action);
}

}  // namespace pavona
