// One step of the undo history: the document changes of one user action.
#pragma once

#include <QUndoCommand>

#include "document/change_set.h"
#include "session/undo_history.h"

namespace pavona {

class UndoStep : public QUndoCommand {
 public:
  UndoStep(UndoHistory& history, const QString& text, const StepMerge& merge, ChangeSet&& changes);

  void undo() override;
  // The first call comes from the push, when the changes are already in the document.
  void redo() override;
  int id() const override { return merge_.id; }
  bool mergeWith(const QUndoCommand* other) override;

  const ChangeSet& changes() const { return changes_; }

 private:
  UndoHistory& history_;
  StepMerge merge_;
  ChangeSet changes_;
  bool done_ = true;
};

}  // namespace pavona
