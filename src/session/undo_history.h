// The editor's undo history: a QUndoStack of user actions, each holding the changes of the
// working document recorded between its beginning and its end.
#pragma once

#include <QAction>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <string>

#include "document/change_journal.h"

namespace pavona {

// Steps with the same merge id and key fold into one when they follow each other: the nudges
// of one object, the typing in one field.
struct StepMerge {
  int id = -1;  // -1: never merges
  QString key;
};

enum StepMergeId { kNudgeMergeId = 1, kFieldEditMergeId, kGlobalFontMergeId, kLooseMergeId };

class UndoHistory {
 public:
  UndoHistory();

  // Records every change of document from now on.
  void Watch(SkinDocument& document) { journal_.Watch(document); }

  // A user action begins: the changes until its end are one step named text ("Move VOLUME").
  // An action that begins inside another joins it; only the outermost one names the step.
  void BeginAction(const QString& text, const StepMerge& merge = {});
  // Names the step of the action running, for actions that learn what they are on the way.
  void RenameAction(const QString& text);
  // The action ends; when it changed the document it becomes the newest step.
  void EndAction();
  bool InAction() const { return journal_.IsOpen(); }

  // Runs build, then puts back whatever it changed in the document: rebuilding the page after
  // an undo shows the document as the undo left it.
  void RunWithoutChanges(const std::function<void()>& build);

  // Opening a skin: no step leads back to the skin before.
  void Clear() { stack_.clear(); }
  // Saving: the document now equals the file.
  void MarkSaved() { stack_.setClean(); }

  QUndoStack& stack() { return stack_; }
  // Whether the document is as it was last saved (or opened), by the steps done since.
  bool AtSavedState() const { return stack_.isClean(); }

  // The Edit menu's Undo and Redo, with the platform's shortcuts and texts that name the step
  // ("Undo Move VOLUME"). They are disabled while a user action runs (a key pressed during a
  // drag must not undo beneath it).
  QAction* CreateUndoAction(QObject* parent);
  QAction* CreateRedoAction(QObject* parent);

  // Puts the changes back (undo) or replays them (redo), then runs afterMove. A failure is
  // given to onError and stops there.
  void Apply(const ChangeSet& changes, bool undo);

  // What follows an undo or redo: the page shown is built again.
  std::function<void()> afterMove;
  // Shows the selection again after that build (the property panel); what it changes in the
  // document is put back.
  std::function<void()> showAfterMove;
  std::function<void(const std::string&)> onError;

 private:
  void Push(ChangeSet&& changes, const QString& text, const StepMerge& merge);
  void EnableActions();

  QPointer<QAction> undoAction_;
  QPointer<QAction> redoAction_;
  ChangeJournal journal_;
  QUndoStack stack_;
  QString actionText_;
  StepMerge actionMerge_;
};

// A user action from construction to destruction, which also ends it when an error stops the
// handler: what the action did before the error stays done and can be undone.
class UserAction {
 public:
  UserAction(UndoHistory& history, const QString& text, const StepMerge& merge = {})
      : history_(history) {
    history_.BeginAction(text, merge);
  }
  ~UserAction() { history_.EndAction(); }
  UserAction(const UserAction&) = delete;
  UserAction& operator=(const UserAction&) = delete;

 private:
  UndoHistory& history_;
};

}  // namespace pavona
