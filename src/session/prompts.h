// Every message box and file dialog of the editor goes through this interface, so tests can
// script the user's answers.
#pragma once

#include <QString>

namespace pavona {

// A file dialog's own settings, kept between its uses as the dialog itself keeps them.
struct FileDialogSettings {
  QString fileName;
  QString initialFolder;
  QString filter;  // "Caption|pattern|Caption|pattern"
  QString defaultExtension;
};

// What the user answers when unsaved changes are about to be lost.
enum class SaveChoice { Save, Discard, Cancel };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A plain message box with an OK button; returns when the user closes it.
  virtual void Message(const QString& text) = 0;
  // A warning with Yes and No; true for Yes.
  virtual bool AskYesNo(const QString& question) = 0;
  // A warning with Yes and No whose default is No: for a step that loses something.
  virtual bool AskYesNoDefaultNo(const QString& question) = 0;
  // Unsaved changes: Save (the default), Discard, or Cancel, which Escape and closing the box
  // also mean. detail says more below the question.
  virtual SaveChoice AskToSaveChanges(const QString& question, const QString& detail) = 0;
  // Show the open or save dialog; on a choice the settings' fileName becomes the chosen file
  // and the result is true. Cancel leaves the settings and returns false.
  virtual bool ChooseFileToOpen(FileDialogSettings& settings) = 0;
  virtual bool ChooseFileToSave(FileDialogSettings& settings) = 0;
};

}  // namespace pavona
