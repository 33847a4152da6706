// Never losing work: the caption's modified mark, the question before unsaved changes are
// dropped, changes made to the skin file by other programs, and the recovery file.
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QTimer>

#include "session/guarded.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

const QString kSaveChangesQuestion =
    QStringLiteral("Do you want to save the changes you made to %1?");
const QString kSaveChangesDetail = QStringLiteral(
    "Your changes are lost if you don't save them. The corrections the editor made when it "
    "showed a page (the logo, icons or battery) count as changes: Save writes them too.");
const QString kChangedElsewhereQuestion =
    QStringLiteral("%1 was changed by another program. Reload it?");
const QString kChangedElsewhereWithChangesQuestion = QStringLiteral(
    "%1 was changed by another program, and you have unsaved changes here. Reload it and lose "
    "your changes? (No keeps editing; Save will ask before it overwrites the other change.)");
const QString kReloadLosesChangesQuestion =
    QStringLiteral("Your unsaved changes will be lost. Reload %1 anyway?");
const QString kOverwriteQuestion = QStringLiteral(
    "%1 was changed by another program after it was read here. Overwrite the changes made "
    "elsewhere?");
const QString kRestoreQuestion = QStringLiteral(
    "Unsaved changes to %1 were kept when the editor last stopped (written %2). Restore them?");
const QString kRestoreChangedSince =
    QStringLiteral("\nThe skin file has been changed since those changes were made.");
const QString kRecoveryFailedMessage = QStringLiteral(
    "Unsaved changes cannot be kept for recovery (%1). Save often; this is said only once.");

}  // namespace

bool MainWindow::HasUnsavedChanges() const {
  return state_.document.IsLoaded() && (restoredUnsaved_ || !state_.history.AtSavedState());
}

void MainWindow::UpdateModifiedMark() {
  setWindowModified(HasUnsavedChanges());
}

bool MainWindow::OfferToSaveChanges() {
  if (!HasUnsavedChanges())
    return true;
  const QString file = QString::fromStdString(state_.skinFileName);
  switch (prompts_.AskToSaveChanges(kSaveChangesQuestion.arg(file), kSaveChangesDetail)) {
    case SaveChoice::Save:
      return Save();  // a failed save goes no further
    case SaveChoice::Discard:
      RemoveRecoveryFile();
      return true;
    case SaveChoice::Cancel:
      break;
  }
  return false;
}

QString MainWindow::RecoveryFile() const {
  if (!state_.document.IsLoaded())
    return QString();
  return RecoveryFileFor(QString::fromStdString(state_.skinFileName));
}

void MainWindow::RemoveRecoveryFile(const QString& file) {
  WaitForRecoveryWrite();  // a write still on its way would bring the file back
  if (!file.isEmpty())
    QFile::remove(file);
}

void MainWindow::RemoveRecoveryFile() {
  RemoveRecoveryFile(RecoveryFile());
}

void MainWindow::RememberSkinFileOnDisk(const std::optional<DiskState>& justRead) {
  const QString file = QString::fromStdString(state_.skinFileName);
  if (justRead)
    diskState_ = *justRead;
  else
    diskState_ = file.isEmpty() ? DiskState() : ReadDiskState(file);
  declinedDiskState_ = DiskState();
  if (!skinWatcher_->files().isEmpty())
    skinWatcher_->removePaths(skinWatcher_->files());
  if (diskState_.exists)
    skinWatcher_->addPath(file);
}

void MainWindow::NoticeSkinFileChange() {
  const QString file = QString::fromStdString(state_.skinFileName);
  // A program that saves by replacing the file ends the watch on the old one.
  if (QFileInfo::exists(file) && !skinWatcher_->files().contains(file))
    skinWatcher_->addPath(file);
  if (askingAboutDisk_)
    return;
  const DiskState now = ReadDiskState(file);
  if (!now.exists || now.SameBytesAs(diskState_) || now.SameBytesAs(declinedDiskState_))
    return;
  askingAboutDisk_ = true;
  bool reload = false;
  if (!HasUnsavedChanges()) {
    reload = prompts_.AskYesNo(kChangedElsewhereQuestion.arg(file));
  } else {
    reload = prompts_.AskYesNoDefaultNo(kChangedElsewhereWithChangesQuestion.arg(file)) &&
             prompts_.AskYesNoDefaultNo(kReloadLosesChangesQuestion.arg(file));
  }
  askingAboutDisk_ = false;
  if (!reload) {
    declinedDiskState_ = now;
    return;
  }
  // The user has let the changes go: the reload asks nothing more.
  restoredUnsaved_ = false;
  state_.history.MarkSaved();
  OpenSkinFile(file);
}

bool MainWindow::MayOverwrite(const QString& fileName) {
  if (!state_.document.IsLoaded())
    return true;
  const QString open = QFileInfo(QString::fromStdString(state_.skinFileName)).absoluteFilePath();
  if (QFileInfo(fileName).absoluteFilePath() != open)
    return true;
  const DiskState now = ReadDiskState(open);
  if (!now.exists || now.SameBytesAs(diskState_))
    return true;
  return prompts_.AskYesNoDefaultNo(kOverwriteQuestion.arg(open));
}

void MainWindow::AfterSave(const QString& savedSkin) {
  restoredUnsaved_ = false;
  recoveryTimer_->stop();
  // Whatever was kept for recovery, of the skin as it was named and as it is now, is saved.
  for (const QString& skin : {savedSkin, QString::fromStdString(state_.skinFileName)}) {
    RemoveRecoveryFile(RecoveryFileFor(skin));
    RemoveRecoveryFile(DeclinedRecoveryFileFor(skin));
  }
  RememberSkinFileOnDisk();
  UpdateCaption();
  UpdateModifiedMark();
  ShowSavedWord();
}

std::optional<Recovery> MainWindow::OfferRecovery(const QString& skinFile) {
  const QString current = RecoveryFileFor(skinFile);
  const QString declined = DeclinedRecoveryFileFor(skinFile);
  QString file = current;
  std::optional<Recovery> recovery = ReadRecovery(current);
  if (!recovery) {
    file = declined;
    recovery = ReadRecovery(declined);
  }
  if (!recovery)
    return std::nullopt;
  QString question = kRestoreQuestion.arg(
      skinFile, QLocale().toString(recovery->written.toLocalTime(), QLocale::ShortFormat));
  if (!FileMatchesFingerprint(skinFile, recovery->basedOn))
    question += kRestoreChangedSince;
  if (prompts_.AskYesNo(question))
    return recovery;
  // Declining sets the file aside until the next save, so a mis-click loses nothing; the
  // changes made from now on are kept in a recovery file of their own.
  if (file == current) {
    RemoveRecoveryFile(declined);
    QFile::rename(current, declined);
  }
  return std::nullopt;
}

void MainWindow::ScheduleRecovery() {
  UpdateModifiedMark();
  if (!HasUnsavedChanges()) {
    recoveryTimer_->stop();
    RemoveRecoveryFile();
    return;
  }
  if (!recoveryTimer_->isActive())
    recoveryPendingSince_.start();
  // Continuous editing still writes the file now and then.
  if (recoveryPendingSince_.elapsed() >= kRecoveryLongestWait) {
    WriteRecoveryNow();
    return;
  }
  recoveryTimer_->start(kRecoveryIdleDelay);
}

void MainWindow::WriteRecoveryNow() {
  recoveryTimer_->stop();
  WaitForRecoveryWrite();
  if (!HasUnsavedChanges())
    return;
  Recovery recovery;
  recovery.skinFile = QString::fromStdString(state_.skinFileName);
  recovery.written = QDateTime::currentDateTimeUtc();
  recovery.basedOn = diskState_.hash;
  if (!RunGuarded(prompts_, [&] { recovery.bytes = state_.document.SavedBytes(); }))
    return;
  // Writing and syncing the file takes longer than making its bytes: it is done off the
  // window's thread, which hears the outcome when it is done.
  recoveryWrite_ =
      std::async(std::launch::async, [this, file = RecoveryFile(), recovery = std::move(recovery)] {
        const QString failure = WriteRecovery(file, recovery);
        QMetaObject::invokeMethod(
            this, [this] { WaitForRecoveryWrite(); }, Qt::QueuedConnection);
        return failure;
      });
}

void MainWindow::WaitForRecoveryWrite() {
  if (!recoveryWrite_.valid())
    return;
  const QString failure = recoveryWrite_.get();
  if (!failure.isEmpty() && !recoveryFailureShown_) {
    recoveryFailureShown_ = true;
    prompts_.Message(kRecoveryFailedMessage.arg(failure));
  }
}

}  // namespace pavona
