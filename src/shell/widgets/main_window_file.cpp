// The File and Template menus: opening a skin, saving it, closing the window, and page
// templates.
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

#include "document/skin_files.h"
#include "pages/page_show.h"
#include "session/guarded.h"
#include "session/page_keys.h"
#include "session/step_texts.h"
#include "session/user_action.h"
#include "shell/skin_folder_copy.h"
#include "shell/skin_open.h"
#include "shell/skin_save.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/startup_logo.h"
#include "templates/template_transfer.h"

namespace pavona {

namespace {

const QString kSkinFileFilter = QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*");
const QString kSkinFileExtension = QStringLiteral(".xml");
const QString kSaveElsewhereQuestion =
    QStringLiteral("%1 could not be saved. Save the skin somewhere else?");
const QString kCopyFolderQuestion = QStringLiteral(
    "%1 lacks the skin's pictures. Copy the skin's folder there (its pictures, icons and "
    "everything else beside skin.xml), so that the saved skin opens with its pictures?");
const QString kReadOnlyMark = QStringLiteral(" (read-only)");
const QString kNoScreenMessage = QStringLiteral(
    "This skin offers no screen: none of the screen pictures is in its Screens folder.");

}  // namespace

void MainWindow::ChooseAndOpenSkin() {
  openDialog_.initialFolder = QString::fromStdString(state_.skinsRootFolder);
  openDialog_.defaultExtension = kSkinFileExtension;
  openDialog_.filter = kSkinFileFilter;
  if (!prompts_.ChooseFileToOpen(openDialog_))
    return;
  OpenSkinFile(openDialog_.fileName);
}

bool MainWindow::OpenSkinFile(const QString& fileName, std::unique_ptr<SkinReadAhead> ahead) {
  // What was read ahead is what the skin's files held before any question, which may be
  // answered much later.
  if (HasUnsavedChanges())
    ahead.reset();
  if (!OfferToSaveChanges())
    return false;
  const std::string skinFile = SkinFileFullName(fileName.toStdString());
  if (ahead && (QFileInfo::exists(RecoveryFileFor(QString::fromStdString(skinFile))) ||
                QFileInfo::exists(DeclinedRecoveryFileFor(QString::fromStdString(skinFile)))))
    ahead.reset();
  const std::optional<Recovery> recovery = OfferRecovery(QString::fromStdString(skinFile));
  std::optional<DiskState> fileOnDisk;  // of the bytes the open parsed
  const bool opened = RunGuarded(prompts_, [&] {
    // Once the user has saved or let go of the changes, the skin shows as the file holds it,
    // also when it is the one open; a recovered copy stands in for the file.
    const bool holdsFile =
        state_.document.IsLoaded() && (skinFile == state_.document.WorkingFileName() ||
                                       skinFile == state_.document.OpenedFileName());
    if (recovery || holdsFile) {
      SkinDocument fresh;
      if (recovery)
        LoadRecoveredDocument(fresh, recovery->bytes, skinFile);
      else
        fileOnDisk = LoadWithDiskState(fresh, skinFile);
      OpenShownSkin(skinFile, &fresh);
    } else {
      fileOnDisk = OpenShownSkin(skinFile, nullptr, ahead.get());
    }
  });
  if (!opened)
    return false;
  restoredUnsaved_ = recovery.has_value();
  RememberRecentSkin();
  RememberSkinFileOnDisk(fileOnDisk);
  UpdateModifiedMark();
  if (recovery)
    WriteRecoveryNow();
  return true;
}

std::optional<DiskState> MainWindow::OpenShownSkin(const std::string& skinFile,
                                                   SkinDocument* replacement,
                                                   SkinReadAhead* ahead) {
  {
    OpeningSkin opened = StartOpenSkin(state_, skinFile, replacement, ahead);
    // The Hide and Lock marks, and the labels' layouts, were the skin's that was open.
    state_.canvas.ForgetMarks();
    state_.canvas.ForgetLabelLayouts();
    // The previous skin's pictures still being read are not wanted any more.
    stripReading_.reset();
    ++stripReadingNumber_;
    brokenPicturesMessage_.clear();
    UpdateCaption();
    // Each thumbnail shows a placeholder until its picture comes in.
    StripPictures placeholders;
    placeholders.screens.resize(state_.availableScreens.imageFiles.size());
    placeholders.dialogs.resize(state_.availableDialogs.imageFiles.size());
    BuildStrips(placeholders, DialogsStripGeometry(13));

    state_.currentThumbnail = opened.firstPageKey;
    const PageThumbnail* first = currentThumbnail();
    if (first)
      SetPageImage(state_, first->pageKey(), first->pageRecord(), opened.firstPagePicture);
    else
      ShowNoPage(state_);
    ShowPageImage();
    controls_.startupLogo->hide();
    controls_.startupLogo->setEnabled(false);
    state_.canvas.setSelected(nullptr);
    // The boxes below run their handlers; the previous skin's objects and paths must not
    // reach the new document through them.
    ClearPageObjects(state_);

    controls_.buttonsCheck->setChecked(true);
    controls_.iconsCheck->setChecked(false);
    controls_.fontsCheck->setChecked(true);
    EnableSkinControls();
    // Nothing is selected after an open, so nothing offers its text properties.
    DisableTextControls();
    const bool showsScreen = !first || IsScreenKey(first->pageKey());
    controls_.pageTabs->setCurrentWidget(showsScreen ? controls_.screensTab : controls_.dialogsTab);
    if (state_.availableScreens.imageFiles.empty())
      prompts_.Message(kNoScreenMessage);
    if (first) {
      const UserAction action(state_.history, PageCorrectionsStep(state_));
      BuildShownPageObjects(state_);
    }
    state_.canvas.setSelected(nullptr);
    SyncPanelToSelection();
    FillStrips(std::move(opened.thumbnails));
    return std::move(opened.fileOnDisk);
  }
}

bool MainWindow::Save() {
  if (!MayOverwrite(QString::fromStdString(state_.skinFileName)))
    return false;
  const QString savedSkin = QString::fromStdString(state_.skinFileName);
  const bool saved = RunGuarded(prompts_, [&] { SaveSkin(state_); });
  if (saved) {
    AfterSave(savedSkin);
    return true;
  }
  // The message said why; the work may still go elsewhere.
  if (state_.document.IsLoaded() &&
      prompts_.AskYesNo(kSaveElsewhereQuestion.arg(QString::fromStdString(state_.skinFileName))))
    return SaveAs();
  return false;
}

bool MainWindow::SaveAs() {
  saveDialog_.defaultExtension = kSkinFileExtension;
  saveDialog_.filter = kSkinFileFilter;
  if (!prompts_.ChooseFileToSave(saveDialog_))
    return false;
  const QString fileName = saveDialog_.fileName;
  if (!MayOverwrite(fileName))
    return false;
  OfferToCopySkinFolder(fileName);
  const QString savedSkin = QString::fromStdString(state_.skinFileName);
  const bool saved = RunGuarded(prompts_, [&] { SaveSkinAs(state_, fileName.toStdString()); });
  if (!saved)
    return false;
  AfterSave(savedSkin);
  RememberRecentSkin();
  return true;
}

void MainWindow::OfferToCopySkinFolder(const QString& fileName) {
  const QString from = QString::fromStdString(state_.skinFolder);
  if (!state_.document.IsLoaded() || !LacksSkinPictures(from, fileName))
    return;
  const QString to = QFileInfo(fileName).absolutePath();
  if (!prompts_.AskYesNo(kCopyFolderQuestion.arg(QDir::toNativeSeparators(to))))
    return;
  const QString skinFileName = QFileInfo(QString::fromStdString(state_.skinFileName)).fileName();
  prompts_.Message(FolderCopyReport(CopySkinFolder(from, to, skinFileName), to));
}

void MainWindow::UpdateCaption() {
  QString caption = WindowCaption(state_);
  const QString file = QString::fromStdString(state_.document.OpenedFileName());
  if (!file.isEmpty() && QFileInfo::exists(file) && !QFileInfo(file).isWritable())
    caption += kReadOnlyMark;
  setWindowTitle(caption + QStringLiteral("[*]"));
}

void MainWindow::ExportPageTemplate() {
  RunUserAction(state_, QStringLiteral("Export Template"), {},
                [this] { ExportTemplate(state_, saveDialog_); });
}

void MainWindow::ImportPageTemplate() {
  RunUserAction(state_, QStringLiteral("Import Template"), {}, [this] {
    if (ImportTemplate(state_, openDialog_))
      ShowPage();  // rebuilt from the document, whichever page the template named
  });
}

bool MainWindow::OfferToSaveBeforeClose() {
  if (!OfferToSaveChanges())
    return false;
  // Nothing is left unsaved, or the user let it go; a recovery the user declined to restore
  // stays set aside until the next save.
  RemoveRecoveryFile();
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!OfferToSaveBeforeClose()) {
    event->ignore();
    return;
  }
  RememberPlace();
  event->accept();
}

}  // namespace pavona
