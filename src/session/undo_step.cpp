#include "session/undo_step.h"

#include <utility>

namespace pavona {

UndoStep::UndoStep(UndoHistory& history, const QString& text, const StepMerge& merge,
                   ChangeSet&& changes)
    : history_(history), merge_(merge), changes_(std::move(changes)) {
  setText(text);
}

void UndoStep::undo() {
  done_ = false;
  history_.Apply(changes_, true);
}

void UndoStep::redo() {
  if (done_)
    return;
  done_ = true;
  history_.Apply(changes_, false);
}

bool UndoStep::mergeWith(const QUndoCommand* other) {
  const auto* later = static_cast<const UndoStep*>(other);  // same id: always a step
  if (later->merge_.key != merge_.key)
    return false;
  // The stack deletes the later step once merged; its changes move here.
  changes_.Append(std::move(const_cast<UndoStep*>(later)->changes_));
  // Nudged back to where it was: the stack drops the step.
  setObsolete(changes_.ChangesNothing());
  return true;
}

}  // namespace pavona
