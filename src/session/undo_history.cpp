/*
 * Collects the document changes that the change journal records and pushes them onto a QUndoStack
 * as UndoStep commands. BeginAction opens the journal, and a call inside an open action joins it.
 * EndAction closes the journal and pushes whatever it returns. Changes made outside any action
 * arrive through onLooseChange and become loose steps. When the stack moves, each step calls back
 * into Apply, which undoes or replays its changes and then runs afterMove.
 */
#include "session/undo_history.h"

#include <exception>

#include "session/undo_step.h"

namespace pavona {

namespace {

// Changes made outside any user action; they still go into the history, so that undo and
// redo stay in step with the document.
const QString kLooseStepText = QStringLiteral("Change");

}  // namespace

UndoHistory::UndoHistory() {
  journal_.onLooseChange = [this](ChangeSet&& changes) {
    // Loose steps share kLooseMergeId and an empty key, so loose changes that follow each other
    // fold into one "Change" step.
    Push(std::move(changes), kLooseStepText, StepMerge{kLooseMergeId, QString()});
  };
}

void UndoHistory::BeginAction(const QString& text, const StepMerge& merge) {
  // Only the outermost call records the text and merge; a nested call leaves the outer ones in
  // place.
  if (!journal_.IsOpen()) {
    actionText_ = text;
    actionMerge_ = merge;
    // The actions stay disabled until EndAction pushes. The QPointer is null when an action was
    // never created or has been destroyed.
    for (QAction* action : {undoAction_.data(), redoAction_.data()})
      if (action)
        action->setEnabled(false);
  }
  journal_.Open();
}

void UndoHistory::RenameAction(const QString& text) {
  if (journal_.IsOpen())
    actionText_ = text;
}

void UndoHistory::EndAction() {
  if (std::optional<ChangeSet> changes = journal_.Close()) {
    Push(std::move(*changes), actionText_, actionMerge_);
    // Re-enabling asks the stack, so Undo stays disabled on an empty history.
    EnableActions();
  }
}

void UndoHistory::EnableActions() {
  if (undoAction_)
    undoAction_->setEnabled(stack_.canUndo());
  if (redoAction_)
    redoAction_->setEnabled(stack_.canRedo());
}

QAction* UndoHistory::CreateUndoAction(QObject* parent) {
  undoAction_ = stack_.createUndoAction(parent);
  undoAction_->setShortcuts(QKeySequence::Undo);
  return undoAction_;
}

QAction* UndoHistory::CreateRedoAction(QObject* parent) {
  redoAction_ = stack_.createRedoAction(parent);
  redoAction_->setShortcuts(QKeySequence::Redo);
  return redoAction_;
}

void UndoHistory::Push(ChangeSet&& changes, const QString& text, const StepMerge& merge) {
  // An action that changed nothing leaves no step and no Undo entry.
  if (changes.ChangesNothing())
    return;
  // QUndoStack::push calls redo() at once; UndoStep skips that first call because the changes are
  // already in the document. The stack owns the step from here.
  stack_.push(new UndoStep(*this, text, merge, std::move(changes)));
}

void UndoHistory::RunWithoutChanges(const std::function<void()>& build) {
  ChangeSet made;
  try {
    // Whatever build changes is gathered in made and undone on both paths, so it never reaches a
    // step.
    journal_.RecordApart(build, made);
  } catch (...) {
    journal_.Undo(made);
    throw;
  }
  journal_.Undo(made);
}

void UndoHistory::Apply(const ChangeSet& changes, bool undo) {
  try {
    if (undo)
      journal_.Undo(changes);
    else
      journal_.Redo(changes);
    // afterMove runs only when the journal call did not throw; any std::exception from either goes
    // to onError.
    if (afterMove)
      afterMove();
  } catch (const std::exception& error) {
    if (onError)
      onError(error.what());
  }
}

}  // namespace pavona
