/*
 * The main editor window's behaviour: the constructor builds menus and controls, wires each to a
 * handler, and locks the window size, and each handler runs its work through RunGuarded with
 * prompts_. Opening a skin fills state_ through OpenSkin, rebuilds both thumbnail strips from the
 * pictures it read, shows the first page and resets the Object Box. Clicking a thumbnail reads
 * that page's picture from disk and rebuilds the page's objects. Steps that change the page hold a
 * UserAction on state_.history for as long as their work runs, named by PageCorrectionsStep or a
 * fixed text. state_ is shared by every handler, and the shown thumbnail is found again from its
 * key in state_.currentThumbnail.
 */
#include "shell/widgets/code_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "document/page_catalog.h"
#include "editing/mixer_copies.h"
#include "overlay/picture_loader.h"
#include "overlay/widgets/image_panel.h"
#include "pages/page_rebuild.h"
#include "pages/page_show.h"
#include "session/guarded.h"
#include "session/page_keys.h"
#include "session/startup_values.h"
#include "session/step_texts.h"
#include "shell/image_variant.h"
#include "shell/object_box_filters.h"
#include "shell/skin_open.h"
#include "shell/skin_save.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/startup_logo.h"
#include "shell/widgets/thumbnail_strip.h"
#include "templates/template_transfer.h"

namespace pavona {

namespace {

// Description and pattern pairs separated by '|'; Open and Save As both set it.
const QString kSkinFileFilter = QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*");
const QString kSkinFileExtension = QStringLiteral(".xml");
const QString kSaveQuestion = QStringLiteral("Would you Like to save your work?");
const QString kNoScreenMessage = QStringLiteral(
    "This skin offers no screen: none of the screen pictures is in its Screens folder.");

}  // namespace

// Order matters: the menus exist before the controls, the controls before ConnectHandlers binds
// them, and the fixed size is taken last. That size is the 1000 by 950 client area plus the menu
// bar's height; with a 21-pixel bar it is 1000 by 971.
CodeForm::CodeForm(Prompts& prompts, QWidget* parent) : QMainWindow(parent), prompts_(prompts) {
  state_.prompts = &prompts_;
  RebuildPageOnHistoryMoves(state_);
  setObjectName(QStringLiteral("CodeForm"));
  setWindowTitle(QString::fromStdString(StartupCaption()));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  CreateMenus();
  CreateControls();
  ConnectHandlers();
  DisableSkinControls();
  setFixedSize(centralWidget()->width(),
               centralWidget()->height() + menuBar()->sizeHint().height());
  // Placed after setFixedSize, since centring uses the window's final rect().
  PlaceInMiddleOfDesktop();
}

CodeForm::~CodeForm() {
  // The canvas widget paints the state's objects: it goes first, and the objects stop
  // notifying it.
  state_.canvas.onChanged = nullptr;
  // Members such as state_ are destroyed before the QMainWindow base deletes its children, so
  // without this the image panel would outlive the canvas it paints.
  delete takeCentralWidget();
}

void CodeForm::ConnectHandlers() {
  CodeFormControls& c = controls_;
  connect(c.open1, &QAction::triggered, this, &CodeForm::OpenClick);
  connect(c.save1, &QAction::triggered, this, &CodeForm::Save1Click);
  connect(c.saveAs1, &QAction::triggered, this, &CodeForm::SaveAs1Click);
  connect(c.downButton, &QPushButton::clicked, this, &CodeForm::DownButtonClick);
  connect(c.offButton, &QPushButton::clicked, this, &CodeForm::OffButtonClick);
  connect(c.exportItem, &QAction::triggered, this, &CodeForm::ExportClick);
  connect(c.import1, &QAction::triggered, this, &CodeForm::ImportClick);
  // The builders read the Object Box from the state; it follows every change of the boxes,
  // whether the user or the editor makes it, and the box's handler runs after it.
  ObjectBoxState& box = state_.objectBox;
  // flag refers into state_.objectBox, which lives as long as this window; it is set before the
  // handler runs, so the handler reads the new value.
  const auto bindBox = [this](QCheckBox* check, bool& flag, void (CodeForm::*handler)()) {
    connect(check, &QCheckBox::toggled, this, [this, &flag, handler](bool on) {
      flag = on;
      (this->*handler)();
    });
  };
  bindBox(c.checkButtons, box.buttons, &CodeForm::CheckButtonsClick);
  bindBox(c.checkIcons, box.icons, &CodeForm::CheckIconsClick);
  bindBox(c.checkFonts, box.fonts, &CodeForm::CheckFontsClick);
  bindBox(c.checkMenu, box.menu, &CodeForm::CheckMenuClick);
  BindEditing();
  ConnectTextHandlers();
}

// The four box handlers share one shape: the step is named by PageCorrectionsStep, then the
// matching plain function of the same name does the work.
void CodeForm::CheckButtonsClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, PageCorrectionsStep(state_));
    pavona::CheckButtonsClick(state_);
  });
}

void CodeForm::CheckIconsClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, PageCorrectionsStep(state_));
    pavona::CheckIconsClick(state_);
  });
}

void CodeForm::CheckMenuClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, PageCorrectionsStep(state_));
    pavona::CheckMenuClick(state_);
  });
}

void CodeForm::CheckFontsClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, PageCorrectionsStep(state_));
    pavona::CheckFontsClick(state_);
  });
}

// With no primary screen the window stays where it is. Example: an available area of 1920 by 1040
// has its centre at (959, 519), and a 1000 by 971 window at (499, 485), so the window moves to
// (460, 34).
void CodeForm::PlaceInMiddleOfDesktop() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// openDialog_ is shared with the template import, so its folder, extension and filter are set
// again on every open; a cancelled chooser leaves everything untouched.
void CodeForm::OpenClick() {
  openDialog_.initialFolder = QString::fromStdString(state_.skinsRootFolder);
  openDialog_.defaultExtension = kSkinFileExtension;
  openDialog_.filter = kSkinFileFilter;
  if (!prompts_.ChooseFileToOpen(openDialog_))
    return;
  OpenSkinFile(openDialog_.fileName);
}

bool CodeForm::OpenSkinFile(const QString& fileName) {
  return RunGuarded(prompts_, [&] {
    // If OpenSkin throws, none of the window updates below run.
    const OpenedSkin opened = OpenSkin(state_, fileName.toStdString());
    setWindowTitle(WindowCaption(state_));
    // On an open the dialogs strip holds thirteen a row.
    BuildStrips(opened.thumbnails, DialogsStripGeometry(13));

    state_.currentThumbnail = opened.firstPageKey;
    const PageThumbnail* first = currentThumbnail();
    // first is null when the open named no first page or its key is in neither strip; the page
    // area then shows no page.
    if (first)
      SetPageImage(state_, first->pageKey(), first->pageRecord(), opened.firstPagePicture);
    else
      ShowNoPage(state_);
    ShowPageImage();
    controls_.logoImage->hide();
    controls_.logoImage->setEnabled(false);
    state_.canvas.setSelected(nullptr);
    // The boxes below run their handlers; the previous skin's objects and paths must not
    // reach the new document through them.
    ClearPageObjects(state_);

    // Qt emits toggled only when the state really changes, so each handler runs only for a box
    // whose value differs. The Menu box keeps its value.
    controls_.checkButtons->setChecked(true);
    controls_.checkIcons->setChecked(false);
    controls_.checkFonts->setChecked(true);
    EnableSkinControls();
    // Nothing is selected after an open, so nothing offers its text properties.
    DisableTextControls();
    // With no page shown, the Screens tab is chosen.
    const bool showsScreen = !first || IsScreenKey(first->pageKey());
    controls_.mainTabControl->setCurrentWidget(showsScreen ? controls_.screensTab
                                                           : controls_.dialogTab);
    if (state_.availableScreens.imageFiles.empty())
      prompts_.Message(kNoScreenMessage);
    // Kept so that SaveState can repeat it when a broken thumbnail is clicked; an empty message
    // means every picture was read.
    brokenPicturesMessage_ = opened.brokenPicturesMessage;
    if (!brokenPicturesMessage_.isEmpty())
      prompts_.Message(brokenPicturesMessage_);
    // Page objects are built only when a page is shown, under one step named by
    // PageCorrectionsStep.
    if (first) {
      const UserAction action(state_.history, PageCorrectionsStep(state_));
      BuildShownPageObjects(state_);
    }
    // Cleared once more, so the open always ends with nothing selected, whatever the box handlers
    // and the build left selected.
    state_.canvas.setSelected(nullptr);
  });
}

// Each freshly built thumbnail's click runs SaveState guarded. The screens strip always uses its
// own fixed geometry, while the caller picks the dialogs strip's.
void CodeForm::BuildStrips(const StripPictures& pictures, const StripGeometry& dialogStrip) {
  const auto bind = [this](const std::vector<PageThumbnail*>& thumbnails) {
    for (PageThumbnail* thumbnail : thumbnails)
      connect(thumbnail, &PageThumbnail::clicked, this, [this](PageThumbnail* clicked) {
        RunGuarded(prompts_, [&] { SaveState(clicked); });
      });
  };
  bind(BuildThumbnailStrip(*controls_.screensTab, kScreenKeyPrefix, state_.availableScreens,
                           pictures.screens, ScreensStripGeometry(), pictures.screenFailures));
  bind(BuildThumbnailStrip(*controls_.dialogTab, kDialogKeyPrefix, state_.availableDialogs,
                           pictures.dialogs, dialogStrip, pictures.dialogFailures));
}

// The key's prefix picks which tab's strip to search.
PageThumbnail* CodeForm::currentThumbnail() const {
  const QString& key = state_.currentThumbnail;
  if (key.isEmpty())
    return nullptr;
  return FindThumbnail(IsScreenKey(key) ? *controls_.screensTab : *controls_.dialogTab, key);
}

// The picture is read before currentThumbnail changes, so a read that throws leaves both the key
// and the shown page as they were.
void CodeForm::SaveState(PageThumbnail* thumbnail) {
  if (!thumbnail)
    return;
  if (thumbnail->isBroken()) {
    prompts_.Message(brokenPicturesMessage_);
    return;
  }
  // Read the picture first: a page that cannot be shown leaves the page shown as it was.
  const QImage picture = LoadSkinPicture(PagePictureFile(state_, thumbnail->pageKey()));
  state_.currentThumbnail = thumbnail->pageKey();
  ShowPageWith(*thumbnail, picture);
  state_.canvas.setSelected(nullptr);
}

void CodeForm::ShowPage() {
  const PageThumbnail* thumbnail = currentThumbnail();
  if (!thumbnail)
    return;
  // The page picture is read again from its file on every show.
  ShowPageWith(*thumbnail, LoadSkinPicture(PagePictureFile(state_, thumbnail->pageKey())));
}

// The picture and its sizes are shown first, then the objects are built under one step, then the
// page size is checked. Turning Fonts on runs its handler only if the box was off.
void CodeForm::ShowPageWith(const PageThumbnail& thumbnail, const QImage& picture) {
  SetPageImage(state_, thumbnail.pageKey(), thumbnail.pageRecord(), picture);
  ShowPageImage();
  const UserAction action(state_.history, PageCorrectionsStep(state_));
  BuildShownPageObjects(state_);
  CheckShownPageSize(state_);
  controls_.checkFonts->setChecked(true);
  MakeMixerCopies(state_);
  DisableTextControls();
}

void CodeForm::ShowPageImage() {
  const QImage& picture = state_.pagePicture;
  controls_.imagePanel->setPagePicture(picture);
  // A null picture leaves both size fields empty.
  controls_.imageHeight->setText(picture.isNull() ? QString() : QString::number(picture.height()));
  controls_.imageWidth->setText(picture.isNull() ? QString() : QString::number(picture.width()));
}

// DOWN swaps the off variant for the down one; OFF does the reverse.
void CodeForm::DownButtonClick() {
  SwitchImageVariant(kOffVariant, kDownVariant);
}

void CodeForm::OffButtonClick() {
  SwitchImageVariant(kDownVariant, kOffVariant);
}

void CodeForm::SwitchImageVariant(const std::string& from, const std::string& to) {
  RunGuarded(prompts_, [&] {
    const StripPictures pictures = pavona::SwitchImageVariant(state_, from, to);
    // A rebuilt strip holds twelve dialogs a row, not the thirteen of an open.
    BuildStrips(pictures, DialogsStripGeometry(12));
    // The current page is found again by its key in the rebuilt strip; if it is gone, SaveState
    // gets nullptr and does nothing.
    SaveState(currentThumbnail());
  });
}

// Returns RunGuarded's result, which FormClose relies on to keep the window open after a failed
// save.
bool CodeForm::Save1Click() {
  return RunGuarded(prompts_, [&] {
    SaveSkin(state_);
    setWindowTitle(WindowCaption(state_));
  });
}

// saveDialog_ is shared with the template export, so its extension and filter are set again each
// time.
void CodeForm::SaveAs1Click() {
  saveDialog_.defaultExtension = kSkinFileExtension;
  saveDialog_.filter = kSkinFileFilter;
  if (!prompts_.ChooseFileToSave(saveDialog_))
    return;
  RunGuarded(prompts_, [&] {
    SaveSkinAs(state_, saveDialog_.fileName.toStdString());
    setWindowTitle(WindowCaption(state_));
  });
}

void CodeForm::ExportClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, QStringLiteral("Export Template"));
    ExportTemplate(state_, saveDialog_);
  });
}

void CodeForm::ImportClick() {
  RunGuarded(prompts_, [this] {
    const UserAction action(state_.history, QStringLiteral("Import Template"));
    // The page is shown again only when ImportTemplate reports true.
    if (ImportTemplate(state_, openDialog_))
      ShowPage();  // rebuilt from the document, whichever page the template named
  });
}

// With no skin file open the window closes without asking; answering No closes it without saving.
bool CodeForm::FormClose() {
  if (state_.skinFileName.empty())
    return true;
  if (!prompts_.AskYesNo(kSaveQuestion))
    return true;
  return Save1Click();  // a failed save keeps the window open
}

void CodeForm::closeEvent(QCloseEvent* event) {
  if (FormClose())
    event->accept();
  else
    event->ignore();
}

}  // namespace pavona
