// Prompts for the benchmarks: messages are kept, questions answered no, dialogs cancelled.
#pragma once

#include <QStringList>

#include "session/prompts.h"

namespace pavona {

class SilentPrompts : public Prompts {
 public:
  void Message(const QString& text) override { messages << text; }
  bool AskYesNo(const QString&) override { return false; }
  bool AskYesNoDefaultNo(const QString&) override { return false; }
  SaveChoice AskToSaveChanges(const QString&, const QString&) override {
    return SaveChoice::Cancel;
  }
  bool ChooseFileToOpen(FileDialogSettings&) override { return false; }
  bool ChooseFileToSave(FileDialogSettings&) override { return false; }
  QStringList messages;
};

}  // namespace pavona
