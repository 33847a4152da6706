/*
 * Answers the editor's prompts from three queues that the answer methods fill: each prompt first
 * records what it was asked, then takes the front answer of its own queue. An empty queue marks
 * the running test failed through QTest::qFail and returns the refusing answer, false or Cancel.
 */
#include "support/scripted_prompts.h"

#include <QTest>

namespace pavona {

void ScriptedPrompts::Message(const QString& text) {
  messages.append(text);
}

bool ScriptedPrompts::AskYesNo(const QString& question) {
  questions.append(question);
  if (yesNo_.empty()) {
    QTest::qFail(qPrintable("unscripted question: " + question), __FILE__, __LINE__);
    return false;
  }
  const bool answer = yesNo_.front();
  yesNo_.pop_front();
  return answer;
}

bool ScriptedPrompts::AskYesNoDefaultNo(const QString& question) {
  return AskYesNo(question);
}

SaveChoice ScriptedPrompts::AskToSaveChanges(const QString& question, const QString&) {
  saveQuestions.append(question);
  if (saveChoices_.empty()) {
    QTest::qFail(qPrintable("unscripted question: " + question), __FILE__, __LINE__);
    return SaveChoice::Cancel;
  }
  const SaveChoice answer = saveChoices_.front();
  saveChoices_.pop_front();
  return answer;
}

bool ScriptedPrompts::choose(FileDialogSettings& settings) {
  // The settings are recorded as the caller passed them, before any chosen name is written into
  // them.
  dialogsShown.append(settings);
  if (files_.empty()) {
    QTest::qFail("unscripted file dialog", __FILE__, __LINE__);
    return false;
  }
  const QString file = files_.front();
  files_.pop_front();
  // An empty name is what cancelDialog queues, so the dialog counts as cancelled and settings keep
  // their file name.
  if (file.isEmpty())
    return false;
  settings.fileName = file;
  return true;
}

bool ScriptedPrompts::ChooseFileToOpen(FileDialogSettings& settings) {
  return choose(settings);
}
bool ScriptedPrompts::ChooseFileToSave(FileDialogSettings& settings) {
  return choose(settings);
}

}  // namespace pavona
