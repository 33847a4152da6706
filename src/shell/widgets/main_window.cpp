// The main window: its making, the Object Box, and showing pages and their picture variants.
#include "shell/widgets/main_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

#include "document/page_catalog.h"
#include "editing/mixer_copies.h"
#include "overlay/widgets/page_area.h"
#include "pages/page_rebuild.h"
#include "pages/page_show.h"
#include "session/guarded.h"
#include "session/page_keys.h"
#include "session/startup_values.h"
#include "session/step_texts.h"
#include "session/user_action.h"
#include "shell/image_variant.h"
#include "shell/object_box_filters.h"
#include "shell/skin_open.h"
#include "shell/skin_save.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/startup_logo.h"
#include "shell/widgets/strip_scroller.h"
#include "shell/widgets/thumbnail_strip.h"

namespace pavona {

namespace {

constexpr int kLatestStripReadsStart = 1000;  // ms after an open

}  // namespace

MainWindow::MainWindow(Prompts& prompts, QWidget* parent) : QMainWindow(parent), prompts_(prompts) {
  state_.prompts = &prompts_;
  RebuildPageOnHistoryMoves(state_);
  state_.window.canvasTextColour = [this] {
    return controls_.pageArea->palette().color(QPalette::WindowText);
  };
  settings_ = new QSettings(QStringLiteral("Pavona"), QCoreApplication::applicationName(), this);
  skinWatcher_ = new QFileSystemWatcher(this);
  connect(skinWatcher_, &QFileSystemWatcher::fileChanged, this, [this] { NoticeSkinFileChange(); });
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryNow(); });
  // Every step done, undone, redone or folded into the one before is a change to keep.
  connect(&state_.history.stack(), &QUndoStack::indexChanged, this, [this] { ScheduleRecovery(); });
  connect(&state_.history.stack(), &QUndoStack::cleanChanged, this,
          [this] { UpdateModifiedMark(); });
  setObjectName(QStringLiteral("CodeForm"));
  setWindowTitle(QString::fromStdString(StartupCaption()));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  CreateMenus();
  CreateLayout();
  ConnectHandlers();
  AddToolTips();
  ConnectStatusWords();
  DisableSkinControls();
  setAcceptDrops(true);
  RestorePlace();
}

MainWindow::~MainWindow() {
  // Pictures still being read are dropped, and none is handed to the window any more.
  stripReading_.reset();
  // The canvas widget paints the state's objects: it goes first, and the objects stop
  // notifying it.
  state_.canvas.onChanged = nullptr;
  // A recovery file on its way is finished; its word back to the window is not heard.
  if (recoveryWrite_.valid())
    recoveryWrite_.wait();
  // The undo stack is cleared as the state goes, after the window's own members.
  state_.history.stack().disconnect(this);
  delete takeCentralWidget();
}

void MainWindow::ConnectHandlers() {
  MainWindowControls& c = controls_;
  connect(c.openAction, &QAction::triggered, this, &MainWindow::ChooseAndOpenSkin);
  connect(c.saveAction, &QAction::triggered, this, &MainWindow::Save);
  connect(c.saveAsAction, &QAction::triggered, this, &MainWindow::SaveAs);
  connect(c.downButton, &QPushButton::clicked, this, &MainWindow::ShowDownPictures);
  connect(c.offButton, &QPushButton::clicked, this, &MainWindow::ShowOffPictures);
  connect(c.exportTemplateAction, &QAction::triggered, this, &MainWindow::ExportPageTemplate);
  connect(c.importTemplateAction, &QAction::triggered, this, &MainWindow::ImportPageTemplate);
  // The builders read the Object Box from the state; it follows every change of the boxes,
  // whether the user or the editor makes it, and the box's handler runs after it.
  ObjectBoxState& box = state_.objectBox;
  const auto bindBox = [this](QCheckBox* check, bool& flag, void (MainWindow::*handler)()) {
    connect(check, &QCheckBox::toggled, this, [this, &flag, handler](bool on) {
      flag = on;
      (this->*handler)();
    });
  };
  bindBox(c.buttonsCheck, box.buttons, &MainWindow::FilterButtons);
  bindBox(c.iconsCheck, box.icons, &MainWindow::FilterIcons);
  bindBox(c.fontsCheck, box.fonts, &MainWindow::FilterLabels);
  bindBox(c.menuCheck, box.menu, &MainWindow::FilterMenu);
  BindEditing();
  ConnectTextHandlers();
  ConnectPageView();
  BindObjectsDock();
}

void MainWindow::RunObjectBoxFilter(void (*filter)(EditorState&)) {
  RunUserAction(state_, PageCorrectionsStep(state_), {}, [&] { filter(state_); });
  SyncPanelToSelection();
}

void MainWindow::FilterButtons() {
  RunObjectBoxFilter(&pavona::FilterButtons);
}

void MainWindow::FilterIcons() {
  RunObjectBoxFilter(&pavona::FilterIcons);
}

void MainWindow::FilterLabels() {
  RunObjectBoxFilter(&pavona::FilterLabels);
}

void MainWindow::FilterMenu() {
  RunObjectBoxFilter(&pavona::FilterMenu);
}

void MainWindow::PlaceInMiddleOfDesktop() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::BuildStrips(const StripPictures& pictures, const StripGeometry& dialogStrip) {
  const auto bind = [this](const std::vector<PageThumbnail*>& thumbnails) {
    for (PageThumbnail* thumbnail : thumbnails)
      connect(thumbnail, &PageThumbnail::clicked, this, [this](PageThumbnail* clicked) {
        RunGuarded(prompts_, [&] { ShowThumbnailPage(clicked); });
      });
  };
  bind(BuildThumbnailStrip(*controls_.screensTab, kScreenKeyPrefix, state_.availableScreens,
                           pictures.screens, ScreensStripGeometry(), pictures.screenFailures));
  bind(BuildThumbnailStrip(*controls_.dialogsTab, kDialogKeyPrefix, state_.availableDialogs,
                           pictures.dialogs, dialogStrip, pictures.dialogFailures));
  screensScroller_->Refresh();
  dialogsScroller_->Refresh();
}

void MainWindow::FillStrips(std::unique_ptr<StripPicturesReading> reading) {
  stripReading_ = std::move(reading);
  const unsigned number = ++stripReadingNumber_;
  stripPicturesPlaced_ = 0;
  if (stripReading_->Count() == 0) {
    EndStripPictures();
    return;
  }
  stripReading_->HandOver(this, [this, number](std::size_t read) {
    if (number != stripReadingNumber_ || !stripReading_)
      return;
    PlaceStripPicture(read);
    if (++stripPicturesPlaced_ == stripReading_->Count())
      EndStripPictures();
  });
  stripReadsWaitForPaint_ = controls_.pageArea->isVisible();
  if (!stripReadsWaitForPaint_) {
    stripReading_->StartAll();
    return;
  }
  // A window that is not painted (minimized at once, say) still gets its thumbnails.
  QTimer::singleShot(kLatestStripReadsStart, this, [this, number] {
    if (stripReadsWaitForPaint_ && number == stripReadingNumber_)
      StartStripReadsAfterPaint();
  });
}

void MainWindow::StartStripReadsAfterPaint() {
  stripReadsWaitForPaint_ = false;
  // Queued: the page's paint ends, and reaches the screen, first.
  QMetaObject::invokeMethod(
      this,
      [this, number = stripReadingNumber_] {
        if (number == stripReadingNumber_ && stripReading_)
          stripReading_->StartAll();
      },
      Qt::QueuedConnection);
}

void MainWindow::PlaceStripPicture(std::size_t read) {
  const StripPicture picture = stripReading_->Picture(read);
  const QString key = PageKeyFor(picture.screen ? kScreenKeyPrefix : kDialogKeyPrefix,
                                 static_cast<int>(picture.index));
  PageThumbnail* thumbnail =
      FindThumbnail(picture.screen ? *controls_.screensTab : *controls_.dialogsTab, key);
  if (!thumbnail)
    return;
  if (picture.failure.empty())
    thumbnail->setPicture(picture.thumbnail);
  else
    thumbnail->markBroken(QString::fromStdString(picture.failure));
}

void MainWindow::EndStripPictures() {
  std::vector<std::string> failures;
  for (std::size_t n = 0; n < stripReading_->Count(); ++n) {
    std::string failure = stripReading_->Picture(n).failure;
    if (!failure.empty())
      failures.push_back(std::move(failure));
  }
  // The reading is over before the message, which may run an event loop of its own.
  stripReading_.reset();
  ++stripReadingNumber_;
  brokenPicturesMessage_ = BrokenPicturesMessage(failures);
  if (!brokenPicturesMessage_.isEmpty())
    prompts_.Message(brokenPicturesMessage_);
}

void MainWindow::FinishStripPictures() {
  if (!stripReading_)
    return;
  stripReading_->WaitForAll();
  for (std::size_t n = 0; n < stripReading_->Count(); ++n)
    PlaceStripPicture(n);
  EndStripPictures();
}

PageThumbnail* MainWindow::currentThumbnail() const {
  const QString& key = state_.currentThumbnail;
  if (key.isEmpty())
    return nullptr;
  return FindThumbnail(IsScreenKey(key) ? *controls_.screensTab : *controls_.dialogsTab, key);
}

void MainWindow::ShowThumbnailPage(PageThumbnail* thumbnail) {
  if (!thumbnail)
    return;
  if (thumbnail->isBroken()) {
    prompts_.Message(brokenPicturesMessage_);
    return;
  }
  // Read the picture first: a page that cannot be shown leaves the page shown as it was.
  const QImage picture = state_.pagePictures.Load(PagePictureFile(state_, thumbnail->pageKey()));
  state_.currentThumbnail = thumbnail->pageKey();
  ShowPageWith(*thumbnail, picture);
  state_.canvas.setSelected(nullptr);
  SyncPanelToSelection();
}

void MainWindow::ShowPage() {
  const PageThumbnail* thumbnail = currentThumbnail();
  if (!thumbnail)
    return;
  ShowPageWith(*thumbnail, state_.pagePictures.Load(PagePictureFile(state_, thumbnail->pageKey())));
  SyncPanelToSelection();
}

void MainWindow::ShowPageWith(const PageThumbnail& thumbnail, const QImage& picture) {
  SetPageImage(state_, thumbnail.pageKey(), thumbnail.pageRecord(), picture);
  ShowPageImage();
  const UserAction action(state_.history, PageCorrectionsStep(state_));
  BuildShownPageObjects(state_);
  CheckShownPageSize(state_);
  controls_.fontsCheck->setChecked(true);
  MakeMixerCopies(state_);
  DisableTextControls();
}

void MainWindow::ShowPageImage() {
  const QImage& picture = state_.pagePicture;
  controls_.pageArea->setPagePicture(picture);
  // The canvas is at least the page area's old size; a larger picture makes it larger.
  controls_.pageArea->setPageSize(
      QSize(std::max(kCanvasWidth, picture.width()), std::max(kCanvasHeight, picture.height())));
  controls_.pictureHeightField->setText(picture.isNull() ? QString()
                                                         : QString::number(picture.height()));
  controls_.pictureWidthField->setText(picture.isNull() ? QString()
                                                        : QString::number(picture.width()));
  MarkCurrentThumbnail();
}

void MainWindow::MarkCurrentThumbnail() {
  const PageThumbnail* current = currentThumbnail();
  for (QWidget* tab : {controls_.screensTab, controls_.dialogsTab})
    for (PageThumbnail* thumbnail :
         tab->findChildren<PageThumbnail*>(QString(), Qt::FindDirectChildrenOnly))
      thumbnail->setCurrent(thumbnail == current);
  if (current)
    (current->parentWidget() == controls_.screensTab ? screensScroller_ : dialogsScroller_)
        ->ScrollTo(*current);
}

void MainWindow::ShowDownPictures() {
  SwitchImageVariant(kOffVariant, kDownVariant);
}

void MainWindow::ShowOffPictures() {
  SwitchImageVariant(kDownVariant, kOffVariant);
}

void MainWindow::SwitchImageVariant(const std::string& from, const std::string& to) {
  // The open's pictures are in place first: the switch's stand in for them.
  FinishStripPictures();
  RunGuarded(prompts_, [&] {
    const StripPictures pictures = pavona::SwitchImageVariant(state_, from, to);
    // A rebuilt strip holds twelve dialogs a row, not the thirteen of an open.
    BuildStrips(pictures, DialogsStripGeometry(12));
    ShowThumbnailPage(currentThumbnail());
  });
}

}  // namespace pavona
