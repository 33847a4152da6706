// The controls of the main window, each at its fixed place.
#include <array>
#include <string>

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

#include "overlay/widgets/image_panel.h"
#include "shell/widgets/code_form.h"
#include "shell/widgets/startup_logo.h"

namespace pavona {

namespace {

constexpr int kFieldLength = 4;

// Each control is a child of parent, so Qt deletes it with its parent. It gets its object name and
// a fixed absolute rectangle, since the window uses no layouts.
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

// QLineEdit's own default maxLength, used to lift the four-character cap again.
constexpr int kQtDefaultMaxLength = 32767;

// A number field with its caption to the left.
QLineEdit* MakeField(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  // The field is 57 by 21 pixels. Its label, named after the field with "Label" added, is 64 wide,
  // starts 70 to the left and sits 3 lower. For Left at x 80 the label spans 10 to 73, leaving a
  // 7-pixel gap, and its right alignment puts the caption against the field. setBuddy ties the
  // label to the field.
  auto* field = Make<QLineEdit>(parent, name, QRect(x, y, 57, 21));
  // Typing is held to four characters, so at most 9999 can be entered.
  field->setMaxLength(kFieldLength);
  auto* label = MakeLabel(parent, (std::string(name) + "Label").c_str(), caption,
                          QRect(x - 70, y + 3, 64, 15));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(field);
  return field;
}

QLineEdit* MakeReadOnlyField(QWidget* parent, const char* name, const QString& caption, int x,
                             int y) {
  // MakeField sets the cap first; lifting it afterwards keeps read-only fields from cutting off
  // longer sizes set by code.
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
  // The box is editable, but NoInsert keeps typed values out of the list, so it always holds 102
  // entries: sizes 1 to 100 at indexes 0 to 99, then two empty ones. It starts showing the text
  // 10.
  auto* chooser = Make<QComboBox>(parent, name, bounds);
  chooser->setEditable(true);
  chooser->setInsertPolicy(QComboBox::NoInsert);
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
  // captions and widths go by position with names, lefts and into, and into holds the addresses of
  // controls_ members to fill. Every box is 17 pixels high.
  static const QString captions[] = {QStringLiteral("Bold"), QStringLiteral("Italics"),
                                     QStringLiteral("Underline"), QStringLiteral("StrikeOut")};
  static const int widths[] = {48, 55, 69, 70};
  for (std::size_t i = 0; i < 4; ++i)
    *into[i] = MakeCheck(parent, names[i], captions[i], QRect(lefts[i], top, widths[i], 17));
}

}  // namespace

void CodeForm::CreateControls() {
  // The client area is fixed at 1000 by 950; the constructor takes the window's fixed size from
  // it, so it must exist before that.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(1000, 950);
  setCentralWidget(client);
  CodeFormControls& c = controls_;

  // The panel paints state_.canvas and sits at (1, 2).
  c.imagePanel = new ImagePanel(state_.canvas, client);
  c.imagePanel->setObjectName(QStringLiteral("ImagePanel"));
  c.imagePanel->setGeometry(1, 2, kCanvasWidth, kCanvasHeight);
  // The logo and the hidden memo are children of the image panel, so their rectangles are relative
  // to it and they are drawn over the page.
  c.logoImage = Make<StartupLogo>(c.imagePanel, "LogoImage", QRect(112, 192, 576, 216));
  c.memo1 = Make<QPlainTextEdit>(c.imagePanel, "Memo1", QRect(0, 0, 185, 89));
  c.memo1->hide();

  CreateObjectProperties(client);
  CreateGlobalControl(client);
  CreateImageProperties(client);
  CreateObjectBox(client);

  c.offButton = MakeButton(client, "OffButton", QStringLiteral("OFF"), QRect(838, 351, 53, 23));
  c.downButton = MakeButton(client, "DownButton", QStringLiteral("DOWN"), QRect(895, 351, 53, 23));
  // Both variant buttons start disabled and take focus only when clicked.
  for (QPushButton* button : {c.offButton, c.downButton}) {
    button->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    button->setEnabled(false);
  }

  CreatePageTabs(client);

  CreateColourPanels(client);

  // The image panel starts disabled, like the other skin controls, until a skin is opened.
  c.imagePanel->setEnabled(false);
}

void CodeForm::CreateObjectProperties(QWidget* client) {
  CodeFormControls& c = controls_;
  // The group sits at (1, 605), 711 by 110. Fields stand in two columns at x 80 and 226, with rows
  // 23 pixels apart at y 12, 35, 58 and 81.
  QGroupBox* group = c.objectProperties = MakeGroup(
      client, "ObjectProperties", QStringLiteral("Object Properties"), QRect(1, 605, 711, 110));
  c.left = MakeField(group, "Left", QStringLiteral("Left"), 80, 12);
  c.top = MakeField(group, "Top", QStringLiteral("Top"), 226, 12);
  c.width = MakeField(group, "Width", QStringLiteral("Width"), 80, 35);
  c.height = MakeField(group, "Height", QStringLiteral("Height"), 226, 35);
  c.xOffSetProp = MakeField(group, "XOffSetProp", QStringLiteral("Xoffset"), 80, 58);
  c.yOffSetProp = MakeField(group, "YOffSetProp", QStringLiteral("Yoffset"), 226, 58);
  c.mixerSpaceProp = MakeField(group, "MixerSpaceProp", QStringLiteral("MixerSpace"), 226, 81);
  // The six position and offset fields start disabled.
  for (QLineEdit* field : {c.left, c.top, c.width, c.height, c.xOffSetProp, c.yOffSetProp})
    field->setEnabled(false);

  c.enableTextBox =
      MakeCheck(group, "EnableTextBox", QStringLiteral("  Enable Text"), QRect(300, 11, 103, 23));
  c.label4 = MakeLabel(group, "Label4", QStringLiteral("Font Name"), QRect(435, 14, 120, 14));
  c.lFontBox = MakeFontChooser(group, "LFontBox", QRect(435, 30, 203, 24));
  c.label14 = MakeLabel(group, "Label14", QStringLiteral("Font Size"), QRect(638, 14, 68, 14));
  c.lFontSize = MakeSizeChooser(group, "LFontSize", QRect(638, 30, 68, 24));
  // Style boxes at lefts 434, 482, 537 and 606 with widths 48, 55, 69 and 70 end at 482, 537, 606
  // and 676, so each meets the next.
  MakeStyleChecks(group, {"LBoldCheck", "LItalicCheck", "LUnderlineCheck", "LStrikeOutCheck"},
                  {434, 482, 537, 606}, 60,
                  {&c.lBoldCheck, &c.lItalicCheck, &c.lUnderlineCheck, &c.lStrikeOutCheck});
  c.lFontColorButton =
      MakeButton(group, "LFontColorButton", QStringLiteral("Font Color"), QRect(435, 80, 58, 22));
  // The object's text controls start disabled too; no object is selected yet.
  for (QWidget* control : std::initializer_list<QWidget*>{
           c.enableTextBox, c.label4, c.lFontBox, c.label14, c.lFontSize, c.lBoldCheck,
           c.lItalicCheck, c.lUnderlineCheck, c.lStrikeOutCheck, c.lFontColorButton})
    control->setEnabled(false);
}

void CodeForm::CreateGlobalControl(QWidget* client) {
  CodeFormControls& c = controls_;
  // This group starts at x 715, three pixels right of Object Properties, which ends at 1 + 711 =
  // 712.
  QGroupBox* group = c.groupBox1 =
      MakeGroup(client, "GroupBox1", QStringLiteral("Global Control"), QRect(715, 605, 293, 108));
  c.label3 = MakeLabel(group, "Label3", QStringLiteral("Font Name"), QRect(11, 13, 120, 14));
  c.gFontBox = MakeFontChooser(group, "GFontBox", QRect(11, 28, 200, 24));
  // Reads "Font Name" like Label3, as it always has.
  c.label15 = MakeLabel(group, "Label15", QStringLiteral("Font Name"), QRect(217, 13, 65, 14));
  c.gFontSize = MakeSizeChooser(group, "GFontSize", QRect(217, 28, 65, 24));
  // Here the lefts 10, 59, 114 and 183 leave one pixel after Bold (10 + 48 = 58) and make the
  // other boxes meet.
  MakeStyleChecks(group, {"GboldCheck", "GItalicCheck", "GUnderLineCheck", "GStrikeOutCheck"},
                  {10, 59, 114, 183}, 58,
                  {&c.gboldCheck, &c.gItalicCheck, &c.gUnderLineCheck, &c.gStrikeOutCheck});
  c.gFontColorButton =
      MakeButton(group, "GFontColorButton", QStringLiteral("Font Color"), QRect(11, 78, 58, 22));
  c.currentScreen = MakeCheck(group, "CurrentScreen", QStringLiteral("Change current screen only"),
                              QRect(78, 81, 153, 17));
  // The box's own font is copied so that only the size changes: 7 points against the window's 8.
  QFont smaller = c.currentScreen->font();
  smaller.setPointSize(7);
  c.currentScreen->setFont(smaller);
}

void CodeForm::CreateImageProperties(QWidget* client) {
  CodeFormControls& c = controls_;
  // Disabling the whole group disables every field and label inside it.
  QGroupBox* group = c.imageGroupBox = MakeGroup(
      client, "ImageGroupBox", QStringLiteral("Image Properties"), QRect(805, 2, 154, 243));
  MakeLabel(group, "ImageSizeLabel", QStringLiteral("Image Property Size"), QRect(8, 24, 138, 14));
  c.imageWidth = MakeReadOnlyField(group, "ImageWidth", QStringLiteral("Width"), 82, 42);
  c.imageHeight = MakeReadOnlyField(group, "ImageHeight", QStringLiteral("Height"), 82, 66);
  MakeLabel(group, "XMLSizeLabel", QStringLiteral("XML Property Size"), QRect(8, 89, 138, 14));
  // These fields are read-only and lose the typing cap.
  c.xmlWidth = MakeReadOnlyField(group, "XMLWidth", QStringLiteral("Width"), 82, 106);
  c.xmlHeight = MakeReadOnlyField(group, "XMLHeight", QStringLiteral("Height"), 82, 130);
  c.label13 = MakeLabel(group, "Label13",
                        QStringLiteral("Note: If image height and width is smaller\\larger than "
                                       "the XML image properties then your skin will be "
                                       "stretched or scaled accordingly "),
                        QRect(8, 156, 136, 79));
  c.label13->setWordWrap(true);
  c.label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  group->setEnabled(false);
}

void CodeForm::CreateObjectBox(QWidget* client) {
  CodeFormControls& c = controls_;
  // The Object Box sits under Image Properties, which ends at y 2 + 243 = 245.
  QGroupBox* group = c.objectBox =
      MakeGroup(client, "ObjectBox", QStringLiteral("Object Box"), QRect(805, 251, 154, 63));
  c.checkButtons =
      MakeCheck(group, "CheckButtons", QStringLiteral("Buttons"), QRect(9, 16, 80, 17));
  c.checkIcons = MakeCheck(group, "CheckIcons", QStringLiteral("Icons"), QRect(92, 16, 60, 17));
  c.checkFonts = MakeCheck(group, "CheckFonts", QStringLiteral("Fonts"), QRect(9, 39, 80, 17));
  c.checkMenu = MakeCheck(group, "CheckMenu", QStringLiteral("Menu"), QRect(92, 39, 60, 17));
  // With no focus the boxes never take the arrow keys.
  for (QCheckBox* box : {c.checkButtons, c.checkIcons, c.checkFonts, c.checkMenu})
    box->setFocusPolicy(Qt::NoFocus);  // the arrow keys stay with the window
  // The boxes take their values from state_.objectBox. This runs inside CreateControls, before
  // ConnectHandlers, so these toggles reach neither bindBox nor the box handlers.
  c.checkButtons->setChecked(state_.objectBox.buttons);
  c.checkIcons->setChecked(state_.objectBox.icons);
  c.checkFonts->setChecked(state_.objectBox.fonts);
  c.checkMenu->setChecked(state_.objectBox.menu);
  group->setEnabled(false);
}

void CodeForm::CreatePageTabs(QWidget* client) {
  CodeFormControls& c = controls_;
  // The tab pages are made without a parent; addTab gives them the tab widget as parent.
  c.mainTabControl = Make<QTabWidget>(client, "MainTabControl", QRect(1, 715, 1014, 246));
  c.screensTab = new QWidget;
  c.screensTab->setObjectName(QStringLiteral("ScreensTab"));
  c.dialogTab = new QWidget;
  c.dialogTab->setObjectName(QStringLiteral("DialogTab"));
  c.mainTabControl->addTab(c.screensTab, QStringLiteral("ScreensTab"));
  c.mainTabControl->addTab(c.dialogTab, QStringLiteral("DialogsTab"));
  c.mainTabControl->setCurrentWidget(c.screensTab);
  // Neither the tab widget nor its tab bar is reached with the Tab key.
  c.mainTabControl->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
  c.mainTabControl->tabBar()->setFocusPolicy(Qt::ClickFocus);
  c.mainTabControl->setEnabled(false);
}

void CodeForm::CreateMenus() {
  CodeFormControls& c = controls_;
  c.file1 = menuBar()->addMenu(QStringLiteral("&File"));
  c.file1->setObjectName(QStringLiteral("File1"));
  // Open has a fixed Ctrl+O; Save and Save As use the platform's standard keys.
  c.open1 = c.file1->addAction(QStringLiteral("&Open"));
  c.open1->setObjectName(QStringLiteral("Open1"));
  c.open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  c.save1 = c.file1->addAction(QStringLiteral("&Save"));
  c.save1->setObjectName(QStringLiteral("Save1"));
  c.save1->setShortcuts(QKeySequence::Save);
  c.saveAs1 = c.file1->addAction(QStringLiteral("Save &As"));
  c.saveAs1->setObjectName(QStringLiteral("SaveAs1"));
  c.saveAs1->setShortcuts(QKeySequence::SaveAs);
  // The explicit Ctrl+Shift+S applies only where the standard list for Save As is empty.
  if (c.saveAs1->shortcuts().isEmpty())  // platforms without a standard key for it
    c.saveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  c.edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
  c.edit1->setObjectName(QStringLiteral("Edit1"));
  // Undo and Redo come from state_.history and are parented to the window; their text follows the
  // step they would undo or redo.
  c.undo1 = state_.history.CreateUndoAction(this);
  c.undo1->setObjectName(QStringLiteral("Undo1"));
  c.edit1->addAction(c.undo1);
  c.redo1 = state_.history.CreateRedoAction(this);
  c.redo1->setObjectName(QStringLiteral("Redo1"));
  c.edit1->addAction(c.redo1);

  // Export and Import carry no shortcut keys.
  c.templateMenu = menuBar()->addMenu(QStringLiteral("Template"));
  c.templateMenu->setObjectName(QStringLiteral("Template"));
  c.exportItem = c.templateMenu->addAction(QStringLiteral("Export"));
  c.exportItem->setObjectName(QStringLiteral("Export"));
  c.import1 = c.templateMenu->addAction(QStringLiteral("Import"));
  c.import1->setObjectName(QStringLiteral("Import1"));
}

}  // namespace pavona
