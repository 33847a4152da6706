// Prompts answered from a script, recording everything the editor said.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "session/prompts.h"

namespace pavona {

class ScriptedPrompts : public Prompts {
 public:
  // Answers are consumed in order; a question or dialog without a scripted answer fails the
  // running test.
  void answerYes() { yesNo_.push_back(true); }
  void answerNo() { yesNo_.push_back(false); }
  void chooseFile(const QString& fileName) { files_.push_back(fileName); }
  void cancelDialog() { files_.push_back(QString()); }
  void answerSave() { saveChoices_.push_back(SaveChoice::Save); }
  void answerDiscard() { saveChoices_.push_back(SaveChoice::Discard); }
  void answerCancel() { saveChoices_.push_back(SaveChoice::Cancel); }

  void Message(const QString& text) override;
  bool AskYesNo(const QString& question) override;
  // Takes its answer from the same yes/no script, and is recorded with the other questions.
  bool AskYesNoDefaultNo(const QString& question) override;
  SaveChoice AskToSaveChanges(const QString& question, const QString& detail) override;
  bool ChooseFileToOpen(FileDialogSettings& settings) override;
  bool ChooseFileToSave(FileDialogSettings& settings) override;

  QStringList messages;                    // every message box text, in order
  QStringList questions;                   // every yes/no question, in order
  QStringList saveQuestions;               // every question about unsaved changes, in order
  QList<FileDialogSettings> dialogsShown;  // the settings each dialog was shown with
  int unansweredCount() const {
    return static_cast<int>(yesNo_.size() + files_.size() + saveChoices_.size());
  }

 private:
  bool choose(FileDialogSettings& settings);
  std::deque<bool> yesNo_;
  std::deque<QString> files_;
  std::deque<SaveChoice> saveChoices_;
};

}  // namespace pavona
