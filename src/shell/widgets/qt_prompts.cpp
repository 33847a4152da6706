/*
 * Shows the editor's prompts as modal Qt message boxes and file dialogs over parent_, each titled
 * with the application name. Every call returns once the user has answered. The open and save
 * choosers share choose, which reads the filter, the default extension, the last file name and the
 * initial folder from the settings. When the dialog is accepted, choose writes the chosen path
 * back into settings.fileName; otherwise the settings are left as they were.
 */
#include "shell/widgets/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "shell/file_filter.h"

namespace pavona {

void QtPrompts::Message(const QString& text) {
  // parent_ is a QPointer, so once its window is destroyed it reads null and the box opens with no
  // parent.
  QMessageBox::information(parent_, QApplication::applicationName(), text);
}

bool QtPrompts::AskYesNo(const QString& question) {
  return QMessageBox::warning(parent_, QApplication::applicationName(), question,
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Same as AskYesNo, except that No is the default button, so pressing Enter alone answers No.
bool QtPrompts::AskYesNoDefaultNo(const QString& question) {
  return QMessageBox::warning(parent_, QApplication::applicationName(), question,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtPrompts::AskToSaveChanges(const QString& question, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setInformativeText(detail);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  // exec returns the standard button that was pressed, so Save and Discard map directly to
  // SaveChoice values.
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    default:  // Cancel, Escape, or the box closed
      return SaveChoice::Cancel;
  }
}

bool QtPrompts::ChooseFileToOpen(FileDialogSettings& settings) {
  return choose(settings, false);
}

bool QtPrompts::ChooseFileToSave(FileDialogSettings& settings) {
  return choose(settings, true);
}

bool QtPrompts::choose(FileDialogSettings& settings, bool forSaving) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The captions already name their patterns; the globs behind them are not for reading.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Saving replaces an existing file without asking.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(QtNameFilters(settings.filter));
  dialog.setDefaultSuffix(QtDefaultSuffix(settings.defaultExtension));
  // The dialog starts where it was last, else in its initial folder when that exists here.
  if (!settings.fileName.isEmpty()) {
    // selectFile opens the dialog in the folder of the last file with that name filled in, so the
    // initial folder is then ignored.
    dialog.selectFile(settings.fileName);
  } else if (QFileInfo(settings.initialFolder).isDir()) {
    dialog.setDirectory(settings.initialFolder);
  }
  // An accepted dialog with no selection counts as cancelled, so settings.fileName is only
  // overwritten with a path the dialog returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return false;
  settings.fileName = dialog.selectedFiles().constFirst();
  return true;
}

}  // namespace pavona
