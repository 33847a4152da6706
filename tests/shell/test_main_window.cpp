// The main window right after start-up: its controls, menus, enabling groups, and what Save
// and closing do before any skin is open.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/objects_dock.h"
#include "shell/widgets/problems_dock.h"
#include "shell/widgets/startup_logo.h"
#include "support/scripted_prompts.h"

using namespace pavona;

namespace {

// Gives the text the user reads on a button, a check box, a group box, a label or a line edit. Any
// other widget gives an empty string, so rows for combo boxes, panels and empty fields expect "".
QString CaptionOf(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget))
    return group->title();
  if (auto* label = qobject_cast<const QLabel*>(widget))
    return label->text();
  if (auto* field = qobject_cast<const QLineEdit*>(widget))
    return field->text();
  return QString();
}

// Whether the control's own enabled flag is set, whatever its parent's state.
bool OwnEnabled(const QWidget* widget) {
  // In Qt, setEnabled(false) on the widget itself sets WA_ForceDisabled, while a disabled ancestor
  // only sets WA_Disabled. Reading this attribute therefore ignores the parents, unlike
  // isEnabled().
  return !widget->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace

// Each slot builds its own window on a fresh ScriptedPrompts with no skin opened, so no state
// carries from one slot to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_data();
  void controls();
  void menus_data();
  void menus();
  void window();
  void listsFloatBesideTheWindowOnceShown_data();
  void listsFloatBesideTheWindowOnceShown();
  void fitsSmallerScreens_data();
  void fitsSmallerScreens();
  void zoomShowsInTheStatusBar();
  void startState();
  void enablingGroups_data();
  void enablingGroups();
  void saveRightAfterStartUpReportsNoDocument();
  void closeRightAfterStartUpAsksNothing();
};

// Each row's tag is the control's objectName, which controls() looks up through currentDataTag.
// The bounds are in the parent's coordinates, because geometry() is relative to the parent widget.
void MainWindowTest::controls_data() {
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QRect>("bounds");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("enabled");  // as the user finds it, parents included
  QTest::addColumn<bool>("visible");

  // Only Memo1 and the two colour panels pass visible as false; every other row relies on the
  // default of true.
  const auto row = [](const char* name, const char* parent, QRect bounds, const QString& caption,
                      bool enabled, bool visible = true) {
    QTest::newRow(name) << QString::fromLatin1(parent) << bounds << caption << enabled << visible;
  };
  // The panel starts disabled, so LogoImage and Memo1 below it also read as disabled through their
  // parent.
  row("ImagePanel", "ClientArea", {1, 2, 800, 600}, "", false);
  row("LogoImage", "ImagePanel", {112, 192, 576, 216}, "", false);
  row("Memo1", "ImagePanel", {0, 0, 185, 89}, "", false, false);
  row("ObjectProperties", "ClientArea", {1, 605, 711, 110}, "Object Properties", true);
  row("Left", "ObjectProperties", {80, 12, 57, 21}, "", false);
  row("LeftLabel", "ObjectProperties", {10, 15, 64, 15}, "Left", true);
  row("Top", "ObjectProperties", {226, 12, 57, 21}, "", false);
  row("TopLabel", "ObjectProperties", {156, 15, 64, 15}, "Top", true);
  row("Width", "ObjectProperties", {80, 35, 57, 21}, "", false);
  row("WidthLabel", "ObjectProperties", {10, 38, 64, 15}, "Width", true);
  row("Height", "ObjectProperties", {226, 35, 57, 21}, "", false);
  row("HeightLabel", "ObjectProperties", {156, 38, 64, 15}, "Height", true);
  row("XOffSetProp", "ObjectProperties", {80, 58, 57, 21}, "", false);
  row("XOffSetPropLabel", "ObjectProperties", {10, 61, 64, 15}, "Xoffset", true);
  row("YOffSetProp", "ObjectProperties", {226, 58, 57, 21}, "", false);
  row("YOffSetPropLabel", "ObjectProperties", {156, 61, 64, 15}, "Yoffset", true);
  // This is the only edit field that starts enabled. enablingGroups lists it as never touched by
  // any group.
  row("MixerSpaceProp", "ObjectProperties", {226, 81, 57, 21}, "", true);
  row("MixerSpacePropLabel", "ObjectProperties", {156, 84, 64, 15}, "MixerSpace", true);
  row("EnableTextBox", "ObjectProperties", {300, 11, 103, 23}, "  Enable Text", false);
  row("Label4", "ObjectProperties", {435, 14, 120, 14}, "Font Name", false);
  row("LFontBox", "ObjectProperties", {435, 30, 203, 24}, "", false);
  row("Label14", "ObjectProperties", {638, 14, 68, 14}, "Font Size", false);
  row("LFontSize", "ObjectProperties", {638, 30, 68, 24}, "", false);
  row("LBoldCheck", "ObjectProperties", {434, 60, 48, 17}, "Bold", false);
  row("LItalicCheck", "ObjectProperties", {482, 60, 55, 17}, "Italics", false);
  row("LUnderlineCheck", "ObjectProperties", {537, 60, 69, 17}, "Underline", false);
  row("LStrikeOutCheck", "ObjectProperties", {606, 60, 70, 17}, "StrikeOut", false);
  row("LFontColorButton", "ObjectProperties", {435, 80, 58, 22}, "Font Color", false);
  row("GroupBox1", "ClientArea", {715, 605, 284, 108}, "Global Control", true);
  row("Label3", "GroupBox1", {11, 13, 120, 14}, "Font Name", false);
  row("GFontBox", "GroupBox1", {11, 28, 200, 24}, "", false);
  row("Label15", "GroupBox1", {217, 13, 65, 14}, "Font Size", false);
  row("GFontSize", "GroupBox1", {217, 28, 65, 24}, "", false);
  row("GboldCheck", "GroupBox1", {10, 58, 48, 17}, "Bold", false);
  row("GItalicCheck", "GroupBox1", {59, 58, 55, 17}, "Italics", false);
  row("GUnderLineCheck", "GroupBox1", {114, 58, 69, 17}, "Underline", false);
  row("GStrikeOutCheck", "GroupBox1", {183, 58, 70, 17}, "StrikeOut", false);
  row("GFontColorButton", "GroupBox1", {11, 78, 58, 22}, "Font Color", false);
  row("CurrentScreen", "GroupBox1", {78, 81, 153, 17}, "Change current screen only", false);
  // The group is disabled, so every row under it reads false through its parent, whatever the
  // child's own flag is.
  row("ImageGroupBox", "ClientArea", {805, 2, 154, 243}, "Image Properties", false);
  row("ImageSizeLabel", "ImageGroupBox", {8, 24, 138, 14}, "Image Property Size", false);
  row("ImageWidth", "ImageGroupBox", {82, 42, 57, 21}, "", false);
  row("ImageWidthLabel", "ImageGroupBox", {12, 45, 64, 15}, "Width", false);
  row("ImageHeight", "ImageGroupBox", {82, 66, 57, 21}, "", false);
  row("ImageHeightLabel", "ImageGroupBox", {12, 69, 64, 15}, "Height", false);
  row("XMLSizeLabel", "ImageGroupBox", {8, 89, 138, 14}, "XML Property Size", false);
  row("XMLWidth", "ImageGroupBox", {82, 106, 57, 21}, "", false);
  row("XMLHeight", "ImageGroupBox", {82, 130, 57, 21}, "", false);
  // The caption must match exactly, including the single backslash between "smaller" and "larger"
  // and the trailing space.
  row("Label13", "ImageGroupBox", {8, 156, 136, 79},
      "Note: If image height and width is smaller\\larger than the XML image properties then "
      "your skin will be stretched or scaled accordingly ",
      false);
  row("ObjectBox", "ClientArea", {805, 251, 154, 63}, "Object Box", false);
  row("CheckButtons", "ObjectBox", {9, 16, 80, 17}, "Buttons", false);
  row("CheckIcons", "ObjectBox", {92, 16, 60, 17}, "Icons", false);
  row("CheckFonts", "ObjectBox", {9, 39, 80, 17}, "Fonts", false);
  row("CheckMenu", "ObjectBox", {92, 39, 60, 17}, "Menu", false);
  row("OffButton", "ClientArea", {838, 351, 53, 23}, "OFF", false);
  row("DownButton", "ClientArea", {895, 351, 53, 23}, "DOWN", false);
  row("MainTabControl", "ClientArea", {1, 715, 1014, 246}, "", false);
  // Both colour panels are enabled but hidden; isEnabled does not depend on visibility.
  row("ColorPanel", "ClientArea", {440, 440, 233, 215}, "", true, false);
  row("ColorPanel2", "ClientArea", {730, 440, 233, 215}, "", true, false);
}

// The window is shown first, because isVisible() stays false for any widget whose window has not
// been shown. Geometry is compared to the pixel.
void MainWindowTest::controls() {
  QFETCH(QString, parentName);
  QFETCH(QRect, bounds);
  QFETCH(QString, caption);
  QFETCH(bool, enabled);
  QFETCH(bool, visible);

  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  // findChild searches the whole tree, so a duplicate objectName anywhere in the window would make
  // this pick the first match.
  const QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control);
  QCOMPARE(control->parentWidget()->objectName(), parentName);
  QCOMPARE(control->geometry(), bounds);
  QCOMPARE(CaptionOf(control), caption);
  QCOMPARE(control->isEnabled(), enabled);
  QCOMPARE(control->isVisible(), visible);
}

// The tag is the action's objectName. QKeySequence(StandardKey) resolves to the platform's first
// binding for that key, and it is compared with the action's primary shortcut. Export and Import
// expect an empty sequence, which means no shortcut at all.
void MainWindowTest::menus_data() {
  QTest::addColumn<QString>("menuName");
  QTest::addColumn<QString>("menuCaption");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("shortcut");
  QTest::newRow("Open1") << "File1"
                         << "&File"
                         << "&Open" << QKeySequence(Qt::CTRL | Qt::Key_O);
  QTest::newRow("Save1") << "File1"
                         << "&File"
                         << "&Save" << QKeySequence(QKeySequence::Save);
  QTest::newRow("SaveAs1") << "File1"
                           << "&File"
                           << "Save &As" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  QTest::newRow("Export") << "Template"
                          << "Template"
                          << "Export" << QKeySequence();
  QTest::newRow("Import1") << "Template"
                           << "Template"
                           << "Import" << QKeySequence();
  QTest::newRow("ZoomIn") << "ViewMenu"
                          << "&View"
                          << "Zoom &In" << QKeySequence(QKeySequence::ZoomIn);
  QTest::newRow("ZoomOut") << "ViewMenu"
                           << "&View"
                           << "Zoom &Out" << QKeySequence(QKeySequence::ZoomOut);
  QTest::newRow("ActualSize") << "ViewMenu"
                              << "&View"
                              << "&Actual Size" << QKeySequence(Qt::CTRL | Qt::Key_0);
  QTest::newRow("FitPage") << "ViewMenu"
                           << "&View"
                           << "&Fit Page" << QKeySequence(Qt::CTRL | Qt::Key_9);
}

// The window is not shown here: menus and actions exist and can be found from construction on.
void MainWindowTest::menus() {
  QFETCH(QString, menuName);
  QFETCH(QString, menuCaption);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, shortcut);

  ScriptedPrompts prompts;
  MainWindow form(prompts);
  const QMenu* menu = form.findChild<QMenu*>(menuName);
  QVERIFY(menu);
  QCOMPARE(menu->title(), menuCaption);
  const QAction* item = menu->findChild<QAction*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(item);
  // Parenting alone is not enough. The action must also be in the menu's action list, or the user
  // would never see it.
  QVERIFY(menu->actions().contains(item));
  QCOMPARE(item->text(), caption);
  QCOMPARE(item->shortcut(), shortcut);
  // The menu works from start-up on.
  QVERIFY(menu->isEnabled());
  QVERIFY(item->isEnabled());
}

// The caption must equal StartupCaption() with no file name added. The window is resizable because
// its minimum and maximum sizes differ. The central widget cannot shrink below kSmallestClient.
void MainWindowTest::window() {
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  QCOMPARE(form.windowTitle(), QStringLiteral("Pavona Editor V0.55"));
  QCOMPARE(form.centralWidget()->size(), QSize(1000, 950));
  // The user can resize it, down to a size that still shows every control.
  QVERIFY(form.minimumSize() != form.maximumSize());
  QCOMPARE(form.centralWidget()->minimumSize(), MainWindow::kSmallestClient);
  QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
  QCOMPARE(form.font().pointSize(), 8);
}

// One row checks the Problems list and the other the Objects list, through the same steps.
void MainWindowTest::listsFloatBesideTheWindowOnceShown_data() {
  QTest::addColumn<bool>("problems");  // the Problems list, else the Objects list
  QTest::newRow("problems") << true;
  QTest::newRow("objects") << false;
}

// The lists are windows of their own beside the editor's, which keeps its size; none is made
// before the list is first shown. A list the user has docked since stays docked.
void MainWindowTest::listsFloatBesideTheWindowOnceShown() {
  QFETCH(bool, problems);
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const MainWindowControls& c = form.controls();
  QDockWidget* dock = problems ? static_cast<QDockWidget*>(c.problemsDock)
                               : static_cast<QDockWidget*>(c.objectsDock);
  QAction* toggle = problems ? c.problemsAction : c.objectsAction;
  const QSize size = form.size();
  QVERIFY(dock->isHidden());
  // WA_WState_Created is false until the dock gets its native window, so this proves the dock was
  // never shown or created before the toggle.
  QVERIFY(!dock->testAttribute(Qt::WA_WState_Created));

  toggle->trigger();
  QVERIFY(dock->isVisible());
  QVERIFY(dock->isFloating());
  QVERIFY(dock->isWindow());
  // A floating dock is its own window, so showing it must not resize the main window.
  QCOMPARE(form.size(), size);

  // The dock is set to stop floating, as a drag onto the window would. Hiding and showing it again
  // must then keep it docked rather than float it anew.
  dock->setFloating(false);  // as a drag onto the window docks it
  toggle->trigger();
  QVERIFY(dock->isHidden());
  toggle->trigger();
  QVERIFY(dock->isVisible());
  QVERIFY(!dock->isFloating());
}

// The sizes are the room a window gets. For example, 1536 is 1920 / 1.25. The last row is too low
// for the usual layout, so the window may grow wider than asked.
void MainWindowTest::fitsSmallerScreens_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1366 x 768 laptop") << QSize(1366, 728);
  QTest::newRow("1920 x 1080 at 125%") << QSize(1536, 824);
  QTest::newRow("wide and tall") << QSize(1900, 1040);
  // Too low for the column beside the page to stand above the groups: made wider.
  QTest::newRow("low and narrow") << QSize(1000, 700);
}

// Every control lies inside the window, and the page area, the column beside it, the property
// row and the tabs do not overlap; the page area takes the room that is free.
void MainWindowTest::fitsSmallerScreens() {
  QFETCH(QSize, size);
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  // The height must match exactly, but the width may exceed the request, as in the low and narrow
  // row.
  form.resize(size);
  // Processing events lets the resize and the relayout it triggers settle before any geometry is
  // read.
  QApplication::processEvents();
  QCOMPARE(form.height(), size.height());
  QVERIFY(form.width() >= size.width());
  const QWidget* client = form.centralWidget();
  const QRect inside = client->rect();
  const MainWindowControls& c = form.controls();
  const QList<QWidget*> blocks = {
      c.pageArea,   c.imagePropertiesGroup,  c.objectBoxGroup,    c.offButton,
      c.downButton, c.objectPropertiesGroup, c.globalControlGroup};
  // Each pair of blocks is checked in both orders, and a block is skipped against itself. Every
  // block must also stay clear of the tab widget.
  for (const QWidget* block : blocks) {
    QVERIFY2(inside.contains(block->geometry()), qPrintable(block->objectName()));
    for (const QWidget* other : blocks)
      QVERIFY2(other == block || !other->geometry().intersects(block->geometry()),
               qPrintable(block->objectName() + " " + other->objectName()));
    QVERIFY(!block->geometry().intersects(c.pageTabs->geometry()));
    // Each control of a group lies inside the window too.
    for (const QWidget* control : block->findChildren<QWidget*>()) {
      // findChildren searches the whole tree, so only direct, visible children of the block are
      // measured. A hidden control may sit anywhere.
      if (!control->isVisibleTo(&form) || control->parentWidget() != block)
        continue;
      // Geometry is relative to the group, so the control is mapped into the client's coordinates
      // before the containment check.
      const QRect at(control->mapTo(client, QPoint(0, 0)), control->size());
      QVERIFY2(inside.contains(at), qPrintable(control->objectName()));
    }
  }
  const QRect tabBar(c.pageTabs->tabBar()->mapTo(client, QPoint(0, 0)),
                     c.pageTabs->tabBar()->size());
  QVERIFY(inside.contains(tabBar));
  QVERIFY(c.pageTabs->geometry().right() <= inside.right());
  // The page area takes the client width less 200 for the column beside it: a client 1366 wide
  // gives a page area 1166 wide. QRect::bottom() is the last row inside the rectangle, so bottom()
  // + 4 == top leaves three free pixel rows above the property row.
  QCOMPARE(c.pageArea->width(), client->width() - 200);
  QCOMPARE(c.pageArea->geometry().bottom() + 4, c.objectPropertiesGroup->geometry().top());
}

// The status bar shows the page area's zoom, and the pointer's page pixel over the page.
void MainWindowTest::zoomShowsInTheStatusBar() {
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  const MainWindowControls& c = form.controls();
  QCOMPARE(c.zoomFactor->text(), QStringLiteral("100%"));
  c.zoomInAction->trigger();
  // Zoom in steps from 100% to 150%. Zoom out from 100% gives 0.75, shown as 75%.
  QCOMPARE(c.zoomFactor->text(), QStringLiteral("150%"));
  c.fitPageAction->trigger();
  // Actual Size returns to 100% whatever zoom Fit Page chose.
  c.actualSizeAction->trigger();
  QCOMPARE(c.zoomFactor->text(), QStringLiteral("100%"));
  c.zoomOutAction->trigger();
  QCOMPARE(c.pageArea->zoom(), 0.75);
  QCOMPARE(c.zoomFactor->text(), QStringLiteral("75%"));
  QVERIFY(c.pointerPosition->text().isEmpty());
  // The signals are emitted directly, standing in for pointer moves. The status text puts the page
  // pixel as "x 312, y 88" and is cleared when the pointer leaves the page.
  emit c.pageArea->pointerOverPage(QPoint(312, 88));
  QCOMPARE(c.pointerPosition->text(), QStringLiteral("x 312, y 88"));
  emit c.pageArea->pointerLeftPage();
  QVERIFY(c.pointerPosition->text().isEmpty());
}

void MainWindowTest::startState() {
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  const MainWindowControls& c = form.controls();

  QVERIFY(c.startupLogo->isVisible());
  QCOMPARE(c.pageTabs->count(), 2);
  QCOMPARE(c.pageTabs->widget(0)->objectName(), QStringLiteral("ScreensTab"));
  QCOMPARE(c.pageTabs->tabText(0), QStringLiteral("Screens"));
  QCOMPARE(c.pageTabs->widget(1)->objectName(), QStringLiteral("DialogTab"));
  QCOMPARE(c.pageTabs->tabText(1), QStringLiteral("Dialogs"));
  QCOMPARE(c.pageTabs->currentWidget(), c.screensTab);

  QVERIFY(c.buttonsCheck->isChecked());
  QVERIFY(!c.iconsCheck->isChecked());
  QVERIFY(c.fontsCheck->isChecked());
  QVERIFY(!c.menuCheck->isChecked());
  QVERIFY(!c.currentPageOnlyCheck->isChecked());
  // The four object check boxes never take focus. The Off and Down buttons and the page tabs are
  // left out of the Tab chain, though they may still take focus by click.
  for (const QCheckBox* box : {c.buttonsCheck, c.iconsCheck, c.fontsCheck, c.menuCheck})
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
  for (const QWidget* control :
       std::initializer_list<const QWidget*>{c.offButton, c.downButton, c.pageTabs})
    QVERIFY(!(control->focusPolicy() & Qt::TabFocus));

  // A maximum length of 4 limits typed values to four characters, for example up to 9999.
  for (const QLineEdit* field : {c.leftField, c.topField, c.widthField, c.heightField,
                                 c.xOffsetField, c.yOffsetField, c.mixerSpacingField})
    QCOMPARE(field->maxLength(), 4);
  for (const QLineEdit* field :
       {c.pictureWidthField, c.pictureHeightField, c.statedWidthField, c.statedHeightField}) {
    QVERIFY(field->isReadOnly());
    QVERIFY(field->text().isEmpty());
  }
  // Each size list holds 1 to 100 at indexes 0 to 99, followed by two empty entries, which makes
  // 102. Both start on 10.
  for (const QComboBox* sizes : {c.objectFontSizeBox, c.globalFontSizeBox}) {
    QCOMPARE(sizes->count(), 102);
    QCOMPARE(sizes->itemText(0), QStringLiteral("1"));
    QCOMPARE(sizes->itemText(99), QStringLiteral("100"));
    QCOMPARE(sizes->itemText(100), QString());
    QCOMPARE(sizes->itemText(101), QString());
    QCOMPARE(sizes->currentText(), QStringLiteral("10"));
  }
  QCOMPARE(c.objectFontBox->maxVisibleItems(), 12);
  QCOMPARE(c.currentPageOnlyCheck->font().pointSize(), 7);
  QVERIFY(c.sizeNote->wordWrap());
}

// A row names one operation, the controls it must set to the enabled value, and the controls whose
// own flag it must leave as it was. The never list is in every untouched list because no operation
// touches it.
void MainWindowTest::enablingGroups_data() {
  QTest::addColumn<QString>("operation");
  QTest::addColumn<QStringList>("controls");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QStringList>("untouched");

  const QStringList skin = {"ImagePanel",
                            "MainTabControl",
                            "ImageGroupBox",
                            "ObjectBox",
                            "OffButton",
                            "DownButton",
                            "GFontBox",
                            "GFontSize",
                            "GboldCheck",
                            "GItalicCheck",
                            "GUnderLineCheck",
                            "GStrikeOutCheck",
                            "CurrentScreen",
                            "GFontColorButton",
                            "Label15",
                            "Label3",
                            "Top",
                            "Left",
                            "Width",
                            "Height",
                            "XOffSetProp",
                            "YOffSetProp"};
  const QStringList text = {"EnableTextBox",   "LFontBox",        "LFontSize",    "Label4",
                            "Label14",         "LBoldCheck",      "LItalicCheck", "LUnderlineCheck",
                            "LStrikeOutCheck", "LFontColorButton"};
  const QStringList objectBox = {"ObjectBox", "CheckButtons", "CheckIcons", "CheckFonts"};
  const QStringList never = {"MixerSpaceProp", "ObjectProperties", "GroupBox1"};

  QTest::newRow("DisableSkinControls") << "DisableSkinControls" << skin << false << never + text;
  QTest::newRow("EnableSkinControls") << "EnableSkinControls" << skin << true << never + text;
  QTest::newRow("EnableTextControls") << "EnableTextControls" << text << true << never + skin;
  QTest::newRow("DisableTextControls") << "DisableTextControls" << text << false << never + skin;
  // The object box operations switch the box and three of its check boxes, but not CheckMenu and
  // not the page tabs.
  QTest::newRow("DisableObjectBox") << "DisableObjectBox" << objectBox << false
                                    << never + QStringList{"CheckMenu", "MainTabControl"};
  QTest::newRow("EnableObjectBox") << "EnableObjectBox" << objectBox << true
                                   << never + QStringList{"CheckMenu", "MainTabControl"};
  QTest::newRow("DisablePageTabs")
      << "DisablePageTabs" << QStringList{"MainTabControl"} << false << never + objectBox;
  QTest::newRow("EnablePageTabs") << "EnablePageTabs" << QStringList{"MainTabControl"} << true
                                  << never + objectBox;
}

// Everything is compared through OwnEnabled, so a control disabled by its parent still counts as
// switched when its own flag is right.
void MainWindowTest::enablingGroups() {
  QFETCH(QString, operation);
  QFETCH(QStringList, controls);
  QFETCH(bool, enabled);
  QFETCH(QStringList, untouched);

  ScriptedPrompts prompts;
  MainWindow form(prompts);
  const auto apply = [&form](const QString& name) {
    // Maps each operation name to a MainWindow member function. std::map::at throws on an unknown
    // name instead of running nothing.
    static const std::map<QString, void (MainWindow::*)()> operations = {
        {"DisableSkinControls", &MainWindow::DisableSkinControls},
        {"EnableSkinControls", &MainWindow::EnableSkinControls},
        {"EnableTextControls", &MainWindow::EnableTextControls},
        {"DisableTextControls", &MainWindow::DisableTextControls},
        {"EnableObjectBox", &MainWindow::EnableObjectBox},
        {"DisableObjectBox", &MainWindow::DisableObjectBox},
        {"EnablePageTabs", &MainWindow::EnablePageTabs},
        {"DisablePageTabs", &MainWindow::DisablePageTabs}};
    (form.*operations.at(name))();
  };
  // Start from the opposite state so every control has to change.
  QString opposite = operation;
  // For example, EnableTextControls becomes DisableTextControls. Running it first means every
  // listed control has to change for the check to pass.
  opposite.replace(enabled ? "Enable" : "Disable", enabled ? "Disable" : "Enable");
  apply(opposite);

  // The untouched controls are recorded after the opposite operation, so only the effect of the
  // operation under test is measured.
  QHash<QString, bool> before;
  for (const QString& name : untouched)
    before[name] = OwnEnabled(form.findChild<QWidget*>(name));
  apply(operation);
  for (const QString& name : controls) {
    const QWidget* control = form.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY2(OwnEnabled(control) == enabled, qPrintable(name));
  }
  for (const QString& name : untouched)
    QVERIFY2(OwnEnabled(form.findChild<QWidget*>(name)) == before[name], qPrintable(name));
  // Enabling the skin controls must leave the File menu usable.
  if (operation == QLatin1String("EnableSkinControls"))
    QVERIFY(form.controls().fileMenu->isEnabled());
}

// With nothing open, Save returns false and shows exactly one message. It does not change the
// window title.
void MainWindowTest::saveRightAfterStartUpReportsNoDocument() {
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  QVERIFY(!form.Save());
  QCOMPARE(prompts.messages, QStringList{"No active document"});
  QCOMPARE(form.windowTitle(), QStringLiteral("Pavona Editor V0.55"));
}

// Closing succeeds straight away, with no question, no save question and no message.
void MainWindowTest::closeRightAfterStartUpAsksNothing() {
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  // No skin is open, so nothing can be unsaved.
  QVERIFY(form.close());
  QVERIFY(!form.isVisible());
  QVERIFY(prompts.questions.isEmpty());
  QVERIFY(prompts.saveQuestions.isEmpty());
  QVERIFY(prompts.messages.isEmpty());
}

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
