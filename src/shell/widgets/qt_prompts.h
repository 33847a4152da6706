// The editor's message boxes and file dialogs on screen.
#pragma once

#include <QPointer>
#include <QWidget>

#include "session/prompts.h"

namespace pavona {

class QtPrompts : public Prompts {
 public:
  // The window the boxes and dialogs are shown over; may be set after construction.
  void setParentWidget(QWidget* parent) { parent_ = parent; }

  void Message(const QString& text) override;
  bool AskYesNo(const QString& question) override;
  bool AskYesNoDefaultNo(const QString& question) override;
  SaveChoice AskToSaveChanges(const QString& question, const QString& detail) override;
  bool ChooseFileToOpen(FileDialogSettings& settings) override;
  bool ChooseFileToSave(FileDialogSettings& settings) override;

 private:
  bool choose(FileDialogSettings& settings, bool forSaving);
  QPointer<QWidget> parent_;
};

}  // namespace pavona
