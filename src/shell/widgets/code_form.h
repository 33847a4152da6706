// The editor's main window: the page area, the property groups, the Object Box, the OFF/DOWN
// buttons, the page tabs and the menu. Its handlers bind the controls to the operations on
// the editor state; the logic itself lives in the plain functions of src/shell.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "document/page_catalog.h"
#include "session/editor_state.h"
#include "session/prompts.h"
#include "shell/thumbnail_pictures.h"
#include "text/widgets/font_picker.h"

class QAction;
class QKeyEvent;
class QMouseEvent;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace pavona {

class ColourPanel;
class ImagePanel;
class PageThumbnail;
class StartupLogo;

// Every control of the window, named as its object name says.
struct CodeFormControls {
  ImagePanel* imagePanel = nullptr;
  StartupLogo* logoImage = nullptr;
  QPlainTextEdit* memo1 = nullptr;

  QGroupBox* objectProperties = nullptr;
  QLineEdit* left = nullptr;
  QLineEdit* top = nullptr;
  QLineEdit* width = nullptr;
  QLineEdit* height = nullptr;
  QLineEdit* xOffSetProp = nullptr;
  QLineEdit* yOffSetProp = nullptr;
  QLineEdit* mixerSpaceProp = nullptr;
  QCheckBox* enableTextBox = nullptr;
  FontPicker* lFontBox = nullptr;
  QComboBox* lFontSize = nullptr;
  QLabel* label4 = nullptr;
  QLabel* label14 = nullptr;
  QCheckBox* lBoldCheck = nullptr;
  QCheckBox* lItalicCheck = nullptr;
  QCheckBox* lUnderlineCheck = nullptr;
  QCheckBox* lStrikeOutCheck = nullptr;
  QPushButton* lFontColorButton = nullptr;

  QGroupBox* groupBox1 = nullptr;
  FontPicker* gFontBox = nullptr;
  QComboBox* gFontSize = nullptr;
  QLabel* label3 = nullptr;
  QLabel* label15 = nullptr;
  QCheckBox* gboldCheck = nullptr;
  QCheckBox* gItalicCheck = nullptr;
  QCheckBox* gUnderLineCheck = nullptr;
  QCheckBox* gStrikeOutCheck = nullptr;
  QPushButton* gFontColorButton = nullptr;
  QCheckBox* currentScreen = nullptr;

  QGroupBox* imageGroupBox = nullptr;
  QLineEdit* imageWidth = nullptr;
  QLineEdit* imageHeight = nullptr;
  QLineEdit* xmlWidth = nullptr;
  QLineEdit* xmlHeight = nullptr;
  QLabel* label13 = nullptr;

  QGroupBox* objectBox = nullptr;
  QCheckBox* checkButtons = nullptr;
  QCheckBox* checkIcons = nullptr;
  QCheckBox* checkFonts = nullptr;
  QCheckBox* checkMenu = nullptr;

  QPushButton* offButton = nullptr;
  QPushButton* downButton = nullptr;

  QTabWidget* mainTabControl = nullptr;
  QWidget* screensTab = nullptr;
  QWidget* dialogTab = nullptr;

  ColourPanel* colorPanel = nullptr;
  ColourPanel* colorPanel2 = nullptr;

  QMenu* file1 = nullptr;
  QAction* open1 = nullptr;
  QAction* save1 = nullptr;
  QAction* saveAs1 = nullptr;
  QMenu* edit1 = nullptr;
  QAction* undo1 = nullptr;  // QUndoStack's, named after the step
  QAction* redo1 = nullptr;
  QMenu* templateMenu = nullptr;
  QAction* exportItem = nullptr;
  QAction* import1 = nullptr;
};

class CodeForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit CodeForm(Prompts& prompts, QWidget* parent = nullptr);
  ~CodeForm() override;

  EditorState& state() { return state_; }
  const CodeFormControls& controls() const { return controls_; }
  // SaveDialog1: Save As and the template export share it and what it showed last.
  FileDialogSettings& saveDialog() { return saveDialog_; }
  // MainOpenDialog: Open and the template import share it.
  FileDialogSettings& openDialog() { return openDialog_; }

  // File, Open once the file is chosen; also what the command line does. Shows a failure and
  // returns false; a failed open leaves the open skin as it was.
  bool OpenSkinFile(const QString& fileName);

  // The thumbnail of the page shown, or nullptr before a page is shown.
  PageThumbnail* currentThumbnail() const;
  // Shows the thumbnail's page and clears the selection; does nothing for nullptr. A thumbnail
  // marked broken by the open shows the open's message about its picture instead. Throws
  // SkinError; a page whose picture cannot be read leaves the page shown as it was.
  void SaveState(PageThumbnail* thumbnail);
  // Shows the current page again from the working document; throws as SaveState.
  void ShowPage();

  // The enabling groups.
  void DisableSkinControls();
  void EnableSkinControls();
  void EnableTextControls();
  void DisableTextControls();
  void EnableObjectBox();
  void DisableObjectBox();
  void EnablePageTabs();
  void DisablePageTabs();

 public slots:
  void OpenClick();
  bool Save1Click();  // whether the skin was written
  void SaveAs1Click();
  void DownButtonClick();
  void OffButtonClick();
  void ExportClick();
  void ImportClick();
  // The Object Box boxes; they run on every change of their box, by the user or the editor.
  void CheckButtonsClick();
  void CheckIconsClick();
  void CheckFontsClick();
  void CheckMenuClick();
  // Global font changes: every text of the skin, or of the page shown.
  void GFontBoxChange();
  void GFontSizeChange();
  void GStyleCheckClick();
  // The colour panels.
  void LFontColorButtonClick();
  void GFontColorButtonClick();
  void ColorButtonOKClick();
  void ColorButtonOK2Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Sees every key-down of the window before the focused control: the arrow-key nudges, the
  // number fields' key filter and the key releases of Left and Top.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateObjectProperties(QWidget* client);
  void CreateGlobalControl(QWidget* client);
  void CreateImageProperties(QWidget* client);
  void CreateObjectBox(QWidget* client);
  void CreatePageTabs(QWidget* client);
  void CreateMenus();
  void ConnectHandlers();
  void ConnectTextHandlers();
  void BindFontAndSizeBoxes();
  void BindObjectColourPanel();
  void CreateColourPanels(QWidget* client);
  // Writes the value into every value element called name in the global scope, then shows
  // the page again; value() may throw to refuse the change.
  // typed: the value comes from a box typed into, where consecutive changes are one step.
  void RunGlobalFontChange(const std::string& name, bool typed,
                           const std::function<std::string()>& value);
  // The property panel, the canvas's pointer events and the keys: the object editing.
  void BindEditing();
  void BindWindowActions();
  void OnObjectMouse(OverlayObject& object, MouseHandler handler, QMouseEvent& event);
  bool OnKeyPress(QWidget* receiver, QKeyEvent& event);
  // Runs an edit guarded and repaints only the part of the canvas it changed.
  bool RunEdit(const std::function<void()>& edit);
  void PlaceInMiddleOfDesktop();

  // Whether the window may close, after offering to save.
  bool FormClose();
  void SwitchImageVariant(const std::string& from, const std::string& to);
  void BuildStrips(const StripPictures& pictures, const StripGeometry& dialogStrip);
  void ShowPageWith(const PageThumbnail& thumbnail, const QImage& picture);
  void ShowPageImage();

  Prompts& prompts_;
  EditorState state_;
  CodeFormControls controls_;
  FileDialogSettings openDialog_;  // MainOpenDialog
  FileDialogSettings saveDialog_;  // SaveDialog1
  // What the last open said about the page pictures it could not read; said again when the
  // page of such a picture is chosen.
  QString brokenPicturesMessage_;
};

}  // namespace pavona
