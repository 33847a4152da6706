// The controls of the main window. At the default size each stands where it always stood; a
// larger or smaller window gives the page area the room that is free, and the groups beside
// and below it follow its edges.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/startup_logo.h"
#include "shell/widgets/strip_scroller.h"
#include "text/widgets/colour_panel.h"

namespace pavona {

namespace {

// Caps what can be typed into a number field at four characters, so 9999 can be entered but 10000
// cannot.
constexpr int kFieldLength = 4;

// Qt's object tree gives ownership to the parent, so callers keep raw pointers and never delete.
// Groups and buttons passed an empty QRect get their real place later from ArrangeControls.
template <class Widget>
Widget* Make(QWidget* parent, const char* name, const QRect& bounds) {
  auto* widget = new Widget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(bounds);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds) {
  auto* label = Make<QLabel>(parent, name, bounds);
  label->setText(text);
  return label;
}

constexpr int kQtDefaultMaxLength = 32767;

// A number field with its caption to the left.
QLineEdit* MakeField(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  // The field is 57 by 21. Its caption is 64 wide and ends 6 pixels before it: for x = 80 the
  // caption spans 10 to 74 and the field starts at 80. The caption is lowered by 3 so its 15-pixel
  // height centres on the field.
  auto* field = Make<QLineEdit>(parent, name, QRect(x, y, 57, 21));
  field->setMaxLength(kFieldLength);
  // The caption is named after the field, e.g. "Left" gives "LeftLabel". The std::string temporary
  // lives until the end of this full expression, which covers the whole call.
  auto* label = MakeLabel(parent, (std::string(name) + "Label").c_str(), caption,
                          QRect(x - 70, y + 3, 64, 15));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The buddy links the caption to the field, so Qt's label mnemonics and accessibility lead to
  // the field.
  label->setBuddy(field);
  return field;
}

QLineEdit* MakeReadOnlyField(QWidget* parent, const char* name, const QString& caption, int x,
                             int y) {
  // Keeps MakeField's placement and caption. MakeField has already set the four-character cap, so
  // the cap can only be lifted after this call.
  auto* field = MakeField(parent, name, caption, x, y);
  field->setReadOnly(true);
  field->setMaxLength(kQtDefaultMaxLength);  // the limit is for typing: shown sizes stay whole
  return field;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, const QRect& bounds) {
  auto* box = Make<QCheckBox>(parent, name, bounds);
  box->setText(text);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& bounds) {
  auto* button = Make<QPushButton>(parent, name, bounds);
  button->setText(text);
  return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, const QRect& bounds) {
  auto* group = Make<QGroupBox>(parent, name, bounds);
  group->setTitle(title);
  return group;
}

FontPicker* MakeFontChooser(QWidget* parent, const char* name, const QRect& bounds) {
  return Make<FontPicker>(parent, name, bounds);
}

// Sizes 1 to 100 and two empty entries, showing 10.
QComboBox* MakeSizeChooser(QWidget* parent, const char* name, const QRect& bounds) {
  auto* chooser = Make<QComboBox>(parent, name, bounds);
  // Editable with NoInsert: a typed size shows in the box but is never added to the list.
  chooser->setEditable(true);
  chooser->setInsertPolicy(QComboBox::NoInsert);
  // Index i holds the text of i + 1, so indices 0 to 99 hold "1" to "100". The two empty entries
  // land at 100 and 101.
  for (int size = 1; size <= 100; ++size)
    chooser->addItem(QString::number(size));
  chooser->addItem(QString());
  chooser->addItem(QString());
  chooser->setCurrentText(QStringLiteral("10"));
  return chooser;
}

// Bold, Italics, Underline and StrikeOut across one line.
void MakeStyleChecks(QWidget* parent, const std::array<const char*, 4>& names,
                     const std::array<int, 4>& lefts, int top,
                     const std::array<QCheckBox**, 4>& into) {
  // The captions are in the same order as the names, lefts and targets the callers pass, so entry
  // i of each belongs to the same check.
  static const QString captions[] = {QStringLiteral("Bold"), QStringLiteral("Italics"),
                                     QStringLiteral("Underline"), QStringLiteral("StrikeOut")};
  static const int widths[] = {48, 55, 69, 70};
  // Each new check is written through the pointer-to-member slot in into. With the object row's
  // lefts 434, 482, 537 and 606, each box ends where the next begins: 434 + 48 = 482, 482 + 55 =
  // 537, 537 + 69 = 606.
  for (std::size_t i = 0; i < 4; ++i)
    *into[i] = MakeCheck(parent, names[i], captions[i], QRect(lefts[i], top, widths[i], 17));
}

// The window's client area, which places the controls again at each resize.
class ClientArea : public QWidget {
 public:
  // The callback is stored once and called on every resize. CreateLayout passes one that runs
  // ArrangeControls.
  ClientArea(QWidget* parent, std::function<void(const QSize&)> arrange)
      : QWidget(parent), arrange_(std::move(arrange)) {}

 protected:
  // The base handler runs first, then the callback gets the new size.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    arrange_(size());
  }

 private:
  std::function<void(const QSize&)> arrange_;
};

// Below the page: the Object Properties and Global Control row, then the page tabs.
constexpr int kTabsFromBottom = 235;
// The property row fills the 110 pixels directly above the tabs' top edge.
constexpr int kPropertiesHeight = 110;
// Beside the page: Image Properties, the Object Box and OFF/DOWN, in a column this wide and
// this high.
constexpr int kSideColumn = 200;
// 374 is the bottom of OFF/DOWN: their top of 351 plus their height of 23.
constexpr int kSideColumnBottom = 374;
// The column stands above Global Control in a window narrower than this; a lower window than
// that leaves no room for it there, and is made this wide, so the column clears the group.
constexpr int kColumnBesideGroups = 1196;

}  // namespace

// The order matters. The client area is made and sized before any child exists, and the colour
// panels come last. ArrangeControls takes a set globalColourPanel to mean every control it places
// now exists.
void MainWindow::CreateLayout() {
  // The lambda captures this, so every resize of the client area re-places the controls against
  // controls_.
  auto* client = new ClientArea(this, [this](const QSize& size) { ArrangeControls(size); });
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setMinimumSize(kSmallestClient);
  // A resize can reach ArrangeControls here, before the children exist; its guard on
  // globalColourPanel makes that call do nothing.
  client->resize(kDefaultClient);
  setCentralWidget(client);
  MainWindowControls& c = controls_;

  c.pageArea = new PageArea(state_.canvas, client);
  c.pageArea->setObjectName(QStringLiteral("ImagePanel"));
  // The logo is a child of the page area at a fixed offset, so it moves with the page, not with
  // the window.
  c.startupLogo = Make<StartupLogo>(c.pageArea, "LogoImage", QRect(112, 192, 576, 216));
  c.hiddenMemo = Make<QPlainTextEdit>(c.pageArea, "Memo1", QRect(0, 0, 185, 89));
  c.hiddenMemo->hide();

  // These groups start with empty geometry. Only ArrangeControls gives them a place.
  CreateObjectProperties(client);
  CreateGlobalControl(client);
  CreateImageProperties(client);
  CreateObjectBox(client);

  c.offButton = MakeButton(client, "OffButton", QStringLiteral("OFF"), QRect());
  c.downButton = MakeButton(client, "DownButton", QStringLiteral("DOWN"), QRect());
  // Both buttons start disabled and take focus only from a click.
  for (QPushButton* button : {c.offButton, c.downButton}) {
    button->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    button->setEnabled(false);
  }

  CreatePageTabs(client);

  CreateColourPanels(client);

  // The page area starts disabled, as do the groups and tabs made above.
  c.pageArea->setEnabled(false);
  // Places everything at the current size now. Earlier resize events found the controls missing
  // and returned.
  ArrangeControls(client->size());
}

// Hypothetical window sizes show how the layout is chosen. A client 800 high puts tabsTop at 565
// and propertiesTop at 455. Since 455 is at least 374 + 4, the column can stand above the groups.
// At 700 high, propertiesTop is 355, so the window is made at least 1196 wide. With pageWidth =
// 996 the column starts at 1001, past Global Control's right edge at 715 + 284 = 999.
void MainWindow::ArrangeControls(const QSize& client) {
  MainWindowControls& c = controls_;
  if (!c.globalColourPanel)  // a resize before every control is made
    return;
  const int tabsTop = client.height() - kTabsFromBottom;
  const int propertiesTop = tabsTop - kPropertiesHeight;
  // The 4 keeps a gap between the OFF/DOWN bottom at 374 and the property row.
  const bool columnAboveGroups = propertiesTop >= kSideColumnBottom + 4;
  // Raising the minimum above the current width makes Qt widen the client area. That resize runs
  // ArrangeControls again with the new width before this call goes on.
  centralWidget()->setMinimumWidth(columnAboveGroups ? kSmallestClient.width()
                                                     : kColumnBesideGroups);
  if (centralWidget()->width() != client.width())
    return;  // made wider, and placed for that already
  // The page takes all the width except the 200-pixel column. For example, 1196 leaves 996, and
  // side becomes 1 + 996 + 4 = 1001.
  const int pageWidth = client.width() - kSideColumn;
  // The page's height stops 5 pixels short of the property row's top, so its bottom edge sits 3
  // pixels above that row, since it starts at y = 2.
  c.pageArea->setGeometry(1, 2, pageWidth, propertiesTop - 5);
  const int side = 1 + pageWidth + 4;
  c.imagePropertiesGroup->setGeometry(side, 2, 154, 243);
  c.objectBoxGroup->setGeometry(side, 251, 154, 63);
  // OFF and DOWN are each 53 wide: 33 + 53 = 86 leaves a 4-pixel gap before DOWN at 90. Their
  // fixed y keeps their bottom at kSideColumnBottom.
  c.offButton->setGeometry(side + 33, 351, 53, 23);
  c.downButton->setGeometry(side + 90, 351, 53, 23);
  // The two groups keep fixed x and width and follow only the row's top. Object Properties ends at
  // 712, and Global Control starts 3 pixels later at 715.
  c.objectPropertiesGroup->setGeometry(1, propertiesTop, 711, kPropertiesHeight);
  c.globalControlGroup->setGeometry(715, propertiesTop, 284, 108);
  // The tabs reach as wide as they always did, or across a wider window.
  c.pageTabs->setGeometry(1, tabsTop, std::max(1014, client.width() - 2), 246);
  // The colour panels open above the property row.
  c.objectColourPanel->move(440, propertiesTop - 165);
  // Both panels sit 165 pixels above the row's top and move with it. The global one is 15 to the
  // right of Global Control's left edge. move keeps each panel's own size.
  c.globalColourPanel->move(730, propertiesTop - 165);
}

void MainWindow::CreateObjectProperties(QWidget* client) {
  MainWindowControls& c = controls_;
  QGroupBox* group = c.objectPropertiesGroup =
      MakeGroup(client, "ObjectProperties", QStringLiteral("Object Properties"), QRect());
  // The fields are in two columns, with captions right-aligned before x = 80 and x = 226. The rows
  // are 23 apart: 12, 35, 58 and 81.
  c.leftField = MakeField(group, "Left", QStringLiteral("Left"), 80, 12);
  c.topField = MakeField(group, "Top", QStringLiteral("Top"), 226, 12);
  c.widthField = MakeField(group, "Width", QStringLiteral("Width"), 80, 35);
  c.heightField = MakeField(group, "Height", QStringLiteral("Height"), 226, 35);
  c.xOffsetField = MakeField(group, "XOffSetProp", QStringLiteral("Xoffset"), 80, 58);
  c.yOffsetField = MakeField(group, "YOffSetProp", QStringLiteral("Yoffset"), 226, 58);
  c.mixerSpacingField = MakeField(group, "MixerSpaceProp", QStringLiteral("MixerSpace"), 226, 81);
  // The loop disables six fields. The mixer spacing field is not in the list and keeps its enabled
  // state.
  for (QLineEdit* field :
       {c.leftField, c.topField, c.widthField, c.heightField, c.xOffsetField, c.yOffsetField})
    field->setEnabled(false);

  c.textShownCheck =
      MakeCheck(group, "EnableTextBox", QStringLiteral("  Enable Text"), QRect(300, 11, 103, 23));
  c.objectFontNameCaption =
      MakeLabel(group, "Label4", QStringLiteral("Font Name"), QRect(435, 14, 120, 14));
  c.objectFontBox = MakeFontChooser(group, "LFontBox", QRect(435, 30, 203, 24));
  c.objectFontSizeCaption =
      MakeLabel(group, "Label14", QStringLiteral("Font Size"), QRect(638, 14, 68, 14));
  c.objectFontSizeBox = MakeSizeChooser(group, "LFontSize", QRect(638, 30, 68, 24));
  MakeStyleChecks(
      group, {"LBoldCheck", "LItalicCheck", "LUnderlineCheck", "LStrikeOutCheck"},
      {434, 482, 537, 606}, 60,
      {&c.objectBoldCheck, &c.objectItalicCheck, &c.objectUnderlineCheck, &c.objectStrikeOutCheck});
  c.objectColourButton =
      MakeButton(group, "LFontColorButton", QStringLiteral("Font Color"), QRect(435, 80, 58, 22));
  // Every text control of the group starts disabled. The group itself stays enabled.
  for (QWidget* control : std::initializer_list<QWidget*>{
           c.textShownCheck, c.objectFontNameCaption, c.objectFontBox, c.objectFontSizeCaption,
           c.objectFontSizeBox, c.objectBoldCheck, c.objectItalicCheck, c.objectUnderlineCheck,
           c.objectStrikeOutCheck, c.objectColourButton})
    control->setEnabled(false);
}

void MainWindow::CreateGlobalControl(QWidget* client) {
  MainWindowControls& c = controls_;
  QGroupBox* group = c.globalControlGroup =
      MakeGroup(client, "GroupBox1", QStringLiteral("Global Control"), QRect());
  c.globalFontNameCaption =
      MakeLabel(group, "Label3", QStringLiteral("Font Name"), QRect(11, 13, 120, 14));
  c.globalFontBox = MakeFontChooser(group, "GFontBox", QRect(11, 28, 200, 24));
  c.globalFontSizeCaption =
      MakeLabel(group, "Label15", QStringLiteral("Font Size"), QRect(217, 13, 65, 14));
  c.globalFontSizeBox = MakeSizeChooser(group, "GFontSize", QRect(217, 28, 65, 24));
  MakeStyleChecks(
      group, {"GboldCheck", "GItalicCheck", "GUnderLineCheck", "GStrikeOutCheck"},
      {10, 59, 114, 183}, 58,
      {&c.globalBoldCheck, &c.globalItalicCheck, &c.globalUnderlineCheck, &c.globalStrikeOutCheck});
  c.globalColourButton =
      MakeButton(group, "GFontColorButton", QStringLiteral("Font Color"), QRect(11, 78, 58, 22));
  c.currentPageOnlyCheck = MakeCheck(
      group, "CurrentScreen", QStringLiteral("Change current screen only"), QRect(78, 81, 153, 17));
  // A copy of the check's own font at 7 points is set only on this check, so the group's other
  // controls keep their size.
  QFont smaller = c.currentPageOnlyCheck->font();
  smaller.setPointSize(7);
  c.currentPageOnlyCheck->setFont(smaller);
}

void MainWindow::CreateImageProperties(QWidget* client) {
  MainWindowControls& c = controls_;
  QGroupBox* group = c.imagePropertiesGroup =
      MakeGroup(client, "ImageGroupBox", QStringLiteral("Image Properties"), QRect());
  MakeLabel(group, "ImageSizeLabel", QStringLiteral("Image Property Size"), QRect(8, 24, 138, 14));
  // The read-only fields reuse MakeField's placement, so captions for x = 82 span 12 to 76.
  c.pictureWidthField = MakeReadOnlyField(group, "ImageWidth", QStringLiteral("Width"), 82, 42);
  c.pictureHeightField = MakeReadOnlyField(group, "ImageHeight", QStringLiteral("Height"), 82, 66);
  MakeLabel(group, "XMLSizeLabel", QStringLiteral("XML Property Size"), QRect(8, 89, 138, 14));
  c.statedWidthField = MakeReadOnlyField(group, "XMLWidth", QStringLiteral("Width"), 82, 106);
  c.statedHeightField = MakeReadOnlyField(group, "XMLHeight", QStringLiteral("Height"), 82, 130);
  c.sizeNote = MakeLabel(group, "Label13",
                         QStringLiteral("Note: If image height and width is smaller\\larger than "
                                        "the XML image properties then your skin will be "
                                        "stretched or scaled accordingly "),
                         QRect(8, 156, 136, 79));
  c.sizeNote->setWordWrap(true);
  c.sizeNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Disabling the group also disables every child made above.
  group->setEnabled(false);
}

void MainWindow::CreateObjectBox(QWidget* client) {
  MainWindowControls& c = controls_;
  QGroupBox* group = c.objectBoxGroup =
      MakeGroup(client, "ObjectBox", QStringLiteral("Object Box"), QRect());
  c.buttonsCheck =
      MakeCheck(group, "CheckButtons", QStringLiteral("Buttons"), QRect(9, 16, 80, 17));
  c.iconsCheck = MakeCheck(group, "CheckIcons", QStringLiteral("Icons"), QRect(92, 16, 60, 17));
  c.fontsCheck = MakeCheck(group, "CheckFonts", QStringLiteral("Fonts"), QRect(9, 39, 80, 17));
  c.menuCheck = MakeCheck(group, "CheckMenu", QStringLiteral("Menu"), QRect(92, 39, 60, 17));
  // No focus for these boxes.
  for (QCheckBox* box : {c.buttonsCheck, c.iconsCheck, c.fontsCheck, c.menuCheck})
    box->setFocusPolicy(Qt::NoFocus);  // the arrow keys stay with the window
  // The initial ticks come from state_.objectBox.
  c.buttonsCheck->setChecked(state_.objectBox.buttons);
  c.iconsCheck->setChecked(state_.objectBox.icons);
  c.fontsCheck->setChecked(state_.objectBox.fonts);
  c.menuCheck->setChecked(state_.objectBox.menu);
  group->setEnabled(false);
}

void MainWindow::CreatePageTabs(QWidget* client) {
  MainWindowControls& c = controls_;
  c.pageTabs = Make<QTabWidget>(client, "MainTabControl", QRect());
  // The pages are made without a parent. addTab reparents each one to the tab widget, which then
  // owns it.
  c.screensTab = new QWidget;
  c.screensTab->setObjectName(QStringLiteral("ScreensTab"));
  c.dialogsTab = new QWidget;
  c.dialogsTab->setObjectName(QStringLiteral("DialogTab"));
  c.pageTabs->addTab(c.screensTab, QStringLiteral("Screens"));
  c.pageTabs->addTab(c.dialogsTab, QStringLiteral("Dialogs"));
  c.pageTabs->setCurrentWidget(c.screensTab);
  // Each scroller works on its tab's page and on the client area, and is kept in a member for
  // later use.
  screensScroller_ = new StripScroller(*c.screensTab, *client);
  dialogsScroller_ = new StripScroller(*c.dialogsTab, *client);
  c.pageTabs->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
  // The tab bar takes focus on its own, so it needs the same policy as the tab widget to stay out
  // of the Tab order.
  c.pageTabs->tabBar()->setFocusPolicy(Qt::ClickFocus);
  c.pageTabs->setEnabled(false);
}

void MainWindow::CreateMenus() {
  MainWindowControls& c = controls_;
  c.fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  c.fileMenu->setObjectName(QStringLiteral("File1"));
  c.openAction = c.fileMenu->addAction(QStringLiteral("&Open"));
  c.openAction->setObjectName(QStringLiteral("Open1"));
  c.openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  c.recentMenu = c.fileMenu->addMenu(QStringLiteral("Open &Recent"));
  c.recentMenu->setObjectName(QStringLiteral("OpenRecent"));
  // The recent list is rebuilt each time the submenu is about to open, so it reflects the latest
  // state without a separate update.
  connect(c.recentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  c.saveAction = c.fileMenu->addAction(QStringLiteral("&Save"));
  c.saveAction->setObjectName(QStringLiteral("Save1"));
  // The standard Save key depends on the platform. setShortcuts takes all of that platform's keys.
  c.saveAction->setShortcuts(QKeySequence::Save);
  c.saveAsAction = c.fileMenu->addAction(QStringLiteral("Save &As"));
  c.saveAsAction->setObjectName(QStringLiteral("SaveAs1"));
  c.saveAsAction->setShortcuts(QKeySequence::SaveAs);
  if (c.saveAsAction->shortcuts().isEmpty())  // platforms without a standard key for it
    c.saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  c.editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
  c.editMenu->setObjectName(QStringLiteral("Edit1"));
  // The undo and redo actions come from the history, which creates them with this window as
  // parent. The menu only lists them.
  c.undoAction = state_.history.CreateUndoAction(this);
  c.undoAction->setObjectName(QStringLiteral("Undo1"));
  c.editMenu->addAction(c.undoAction);
  c.redoAction = state_.history.CreateRedoAction(this);
  c.redoAction->setObjectName(QStringLiteral("Redo1"));
  c.editMenu->addAction(c.redoAction);

  c.templateMenu = menuBar()->addMenu(QStringLiteral("Template"));
  c.templateMenu->setObjectName(QStringLiteral("Template"));
  c.exportTemplateAction = c.templateMenu->addAction(QStringLiteral("Export"));
  c.exportTemplateAction->setObjectName(QStringLiteral("Export"));
  c.importTemplateAction = c.templateMenu->addAction(QStringLiteral("Import"));
  c.importTemplateAction->setObjectName(QStringLiteral("Import1"));

  // The order matters. The Problems dock creates the View menu before the Template menu, so
  // Template must already exist. The Objects action goes in before problemsAction, and the zoom
  // actions append to the View menu.
  CreateProblemsDock();
  CreateObjectsDock();
  CreateZoomActions();
  CreateSnapAction();
  CreateArrangeMenu();
}

}  // namespace pavona
