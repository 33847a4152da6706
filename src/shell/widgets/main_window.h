// The editor's main window: the page area, the property groups, the Object Box, the OFF/DOWN
// buttons, the page tabs and the menu. Its handlers bind the controls to the operations on
// the editor state; the logic itself lives in the plain functions of src/shell.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/page_catalog.h"
#include "editing/handle_resize.h"
#include "session/editor_state.h"
#include "session/prompts.h"
#include "shell/disk_state.h"
#include "shell/recovery_file.h"
#include "shell/skin_read_ahead.h"
#include "shell/thumbnail_pictures.h"
#include "text/widgets/font_picker.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QSettings;
class QKeyEvent;
class QMouseEvent;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QTimer;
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
class ObjectsDock;
class PageArea;
class PageThumbnail;
class ProblemsDock;
class SkinCheckRun;
class StripScroller;
class StartupLogo;

// Every control of the window, named as its object name says.
struct MainWindowControls {
  PageArea* pageArea = nullptr;
  StartupLogo* startupLogo = nullptr;
  QPlainTextEdit* hiddenMemo = nullptr;  // never shown; kept in the layout as it always was

  // Object Properties: the selected object's place, size, label offsets and text.
  QGroupBox* objectPropertiesGroup = nullptr;
  QLineEdit* leftField = nullptr;
  QLineEdit* topField = nullptr;
  QLineEdit* widthField = nullptr;
  QLineEdit* heightField = nullptr;
  QLineEdit* xOffsetField = nullptr;
  QLineEdit* yOffsetField = nullptr;
  QLineEdit* mixerSpacingField = nullptr;
  QCheckBox* textShownCheck = nullptr;
  FontPicker* objectFontBox = nullptr;
  QComboBox* objectFontSizeBox = nullptr;
  QLabel* objectFontNameCaption = nullptr;
  QLabel* objectFontSizeCaption = nullptr;
  QCheckBox* objectBoldCheck = nullptr;
  QCheckBox* objectItalicCheck = nullptr;
  QCheckBox* objectUnderlineCheck = nullptr;
  QCheckBox* objectStrikeOutCheck = nullptr;
  QPushButton* objectColourButton = nullptr;

  // Global Control: one font setting for every text of the skin or of the page shown.
  QGroupBox* globalControlGroup = nullptr;
  FontPicker* globalFontBox = nullptr;
  QComboBox* globalFontSizeBox = nullptr;
  QLabel* globalFontNameCaption = nullptr;
  QLabel* globalFontSizeCaption = nullptr;
  QCheckBox* globalBoldCheck = nullptr;
  QCheckBox* globalItalicCheck = nullptr;
  QCheckBox* globalUnderlineCheck = nullptr;
  QCheckBox* globalStrikeOutCheck = nullptr;
  QPushButton* globalColourButton = nullptr;
  QCheckBox* currentPageOnlyCheck = nullptr;

  // Image Properties: the page picture's size beside the size the document states.
  QGroupBox* imagePropertiesGroup = nullptr;
  QLineEdit* pictureWidthField = nullptr;
  QLineEdit* pictureHeightField = nullptr;
  QLineEdit* statedWidthField = nullptr;
  QLineEdit* statedHeightField = nullptr;
  QLabel* sizeNote = nullptr;

  // Object Box: which kinds of objects are drawn over the page.
  QGroupBox* objectBoxGroup = nullptr;
  QCheckBox* buttonsCheck = nullptr;
  QCheckBox* iconsCheck = nullptr;
  QCheckBox* fontsCheck = nullptr;
  QCheckBox* menuCheck = nullptr;

  QPushButton* offButton = nullptr;
  QPushButton* downButton = nullptr;

  QTabWidget* pageTabs = nullptr;
  QWidget* screensTab = nullptr;
  QWidget* dialogsTab = nullptr;

  ColourPanel* objectColourPanel = nullptr;
  ColourPanel* globalColourPanel = nullptr;

  QMenu* fileMenu = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* saveAsAction = nullptr;
  QMenu* recentMenu = nullptr;  // File, Open Recent: filled each time it opens
  QMenu* editMenu = nullptr;
  QAction* undoAction = nullptr;  // QUndoStack's, named after the step
  QAction* redoAction = nullptr;
  // Arrange: one action for each of Arrangements(), in that order.
  QMenu* arrangeMenu = nullptr;
  QList<QAction*> arrangeActions;
  QMenu* templateMenu = nullptr;
  QAction* exportTemplateAction = nullptr;
  QAction* importTemplateAction = nullptr;

  // View: the Problems dock, the skin check and its count in the status bar.
  QMenu* viewMenu = nullptr;
  QAction* problemsAction = nullptr;
  QAction* checkSkinAction = nullptr;
  ProblemsDock* problemsDock = nullptr;
  QLabel* problemCount = nullptr;

  // View, Objects: the page's objects, their filter, their Hide and Lock boxes.
  QAction* objectsAction = nullptr;
  ObjectsDock* objectsDock = nullptr;

  // View: the page area's zoom, and in the status bar the zoom and the pointer's page pixel.
  QAction* zoomInAction = nullptr;
  QAction* zoomOutAction = nullptr;
  QAction* actualSizeAction = nullptr;
  QAction* fitPageAction = nullptr;
  QLabel* zoomFactor = nullptr;
  QLabel* pointerPosition = nullptr;
  // View: whether drags snap to the other objects (remembered).
  QAction* snapAction = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The client area's size as it always was, and the smallest it may shrink to: at that size
  // every control still shows, the page area smaller. (A window lower than about 720 is kept
  // wider, so that the column beside the page clears the property groups.)
  static constexpr QSize kDefaultClient{1000, 950};
  static constexpr QSize kSmallestClient{1000, 620};
  // How long the status bar says why an object was not added to the selection.
  static constexpr int kRefusalShownFor = 5000;  // milliseconds

  explicit MainWindow(Prompts& prompts, QWidget* parent = nullptr);
  ~MainWindow() override;

  EditorState& state() { return state_; }
  const MainWindowControls& controls() const { return controls_; }
  // The save dialog's settings: Save As and the template export share what it showed last.
  FileDialogSettings& saveDialog() { return saveDialog_; }
  // The open dialog's settings, shared by Open and the template import.
  FileDialogSettings& openDialog() { return openDialog_; }

  // File, Open once the file is chosen; also what the command line does. Offers to save
  // unsaved changes first (Cancel opens nothing), and to restore the recovery file the skin
  // has. Shows a failure and returns false; a failed open leaves the open skin as it was. What
  // was read ahead of the file is taken when no question came first (see StartOpenSkin).
  bool OpenSkinFile(const QString& fileName, std::unique_ptr<SkinReadAhead> ahead = nullptr);
  // An open shows the first page at once; the strips' pictures come in afterwards, and the
  // message about the ones that could not be read once all are in.
  bool StripPicturesPending() const { return stripReading_ != nullptr; }
  // Waits for the strips' pictures still being read and puts them in place, with the
  // message; nothing when none are pending.
  void FinishStripPictures();

  // Whether the working document holds changes the skin file lacks: edits, and the
  // corrections a page show made. The caption's modified mark follows it.
  bool HasUnsavedChanges() const;
  // The recovery file of the open skin is written this long after the last change, and no
  // later than kRecoveryLongestWait after the first change it has not yet taken.
  static constexpr int kRecoveryIdleDelay = 2000;  // milliseconds
  static constexpr int kRecoveryLongestWait = 30000;
  // What the recovery timer runs: writes the working document to the recovery file when it
  // holds unsaved changes. A failure is shown once.
  void WriteRecoveryNow();
  // Waits until a recovery file on its way is on disk; shows a failure to write it, once.
  void WaitForRecoveryWrite();

  // The thumbnail of the page shown, or nullptr before a page is shown.
  PageThumbnail* currentThumbnail() const;
  // Shows the thumbnail's page and clears the selection; does nothing for nullptr. A thumbnail
  // marked broken by the open shows the open's message about its picture instead. Throws
  // SkinError; a page whose picture cannot be read leaves the page shown as it was.
  void ShowThumbnailPage(PageThumbnail* thumbnail);
  // Shows the current page again from the working document; throws as ShowThumbnailPage.
  void ShowPage();

  // Checks the working document on a thread of its own; the Problems dock and the status bar
  // show the result, and skinChecked() tells of it. Does nothing while a check runs.
  void CheckSkin();
  // Shows the page of a problem and selects the object of its element path, if the page has
  // one; whether the page is shown.
  bool ShowProblem(const QString& pageKey, const QString& objectPath);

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
  void ChooseAndOpenSkin();
  // Whether the skin was written. A save that fails offers Save As.
  bool Save();
  // Into a folder that lacks the skin's pictures, offers to copy the skin's folder there.
  bool SaveAs();
  void ShowDownPictures();
  void ShowOffPictures();
  void ExportPageTemplate();
  void ImportPageTemplate();
  // The Object Box boxes; they run on every change of their box, by the user or the editor.
  void FilterButtons();
  void FilterIcons();
  void FilterLabels();
  void FilterMenu();
  // Global font changes: every text of the skin, or of the page shown.
  void SetGlobalFontName();
  void SetGlobalFontSize();
  void SetGlobalFontStyle();
  // The colour panels.
  void ToggleObjectColourPanel();
  void ToggleGlobalColourPanel();
  void ApplyObjectColour();
  void ApplyGlobalColour();

 signals:
  void skinChecked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A skin.xml, or a folder holding one, dropped on the window is opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Sees every key-down of the window before the focused control: the arrow-key nudges, the
  // number fields' key filter and the key releases of Left and Top.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateLayout();
  // Places the controls for a client area of that size.
  void ArrangeControls(const QSize& client);
  void CreateObjectProperties(QWidget* client);
  void CreateGlobalControl(QWidget* client);
  void CreateImageProperties(QWidget* client);
  void CreateObjectBox(QWidget* client);
  void CreatePageTabs(QWidget* client);
  void CreateMenus();
  void CreateProblemsDock();
  void CreateObjectsDock();
  // The Objects dock follows the canvas: its objects and selection, refreshed once the events
  // of the moment are handled, and only while it shows.
  void BindObjectsDock();
  void RefreshObjectsDock();
  void SelectFromObjectsList(std::uint64_t id, Qt::KeyboardModifiers modifiers);
  // View's zoom actions and the status bar's zoom and pointer labels.
  void CreateZoomActions();
  void ConnectPageView();
  // View's Snap to Objects, checked as the user last left it.
  void CreateSnapAction();
  // How near (page pixels) a dragged edge snaps at this step: none with Alt held or snapping
  // off.
  double SnapReach(Qt::KeyboardModifiers modifiers) const;
  // Draws the guides the last drag step left across the page.
  void ShowSnapGuides();
  // A drag on a handle of the selected shape's mark resizes it.
  void HandleHandleMouse(OverlayObject& shape, int edges, QMouseEvent& event);
  // The window's size the first time: the default, made smaller to fit the screen's free area.
  void ChooseFirstSize();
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
  // Builds the page shown again after a global change; the object selected before stays
  // selected, its panel showing the values the change gave it.
  void ShowPageKeepingSelection();
  // The property panel, the canvas's pointer events and the keys: the object editing.
  void BindEditing();
  void BindWindowActions();
  // Hands a pointer event on an object to its drag verb; the verbs own the drag's undo step.
  void HandleObjectMouse(OverlayObject& object, MouseHandler handler, QMouseEvent& event);
  // The window's look at a key-down before the focused control: nudges and the number
  // fields' key filter. Whether the key is consumed.
  bool HandleKeyPress(QWidget* receiver, QKeyEvent& event);
  // Whether Select All and Escape of a key-down there act on the page's objects: the page
  // area, the page tabs (which take the focus on a press) and the window itself.
  bool SelectsOnPage(const QWidget* receiver) const;
  // Arrange: the menu's actions run their arrangement as one undo step.
  void CreateArrangeMenu();
  void BindArrangeMenu();
  // Runs run and repaints only the part of the canvas it changed.
  bool RepaintAfter(const std::function<bool()>& run);
  // An edit guarded, with the canvas repainted where it changed.
  bool RunEdit(const std::function<void()>& edit);
  // The same as one user action: an undo step named step, folded into the one before by merge.
  bool RunEditStep(const QString& step, const StepMerge& merge, const std::function<void()>& edit);
  // An Object Box filter as one user action, named after the corrections a page build makes.
  void RunObjectBoxFilter(void (*filter)(EditorState&));
  void PlaceInMiddleOfDesktop();
  // The number fields of Object Properties: the widget, its model, the name its undo step
  // gives, and for Left and Top the write that Enter and the key release run.
  struct NumberField {
    QLineEdit* edit;
    TextField* model;
    QString name;
    void (*apply)(EditorState&);
  };
  void BindNumberFields();
  void AddToolTips();
  // A short word in the status bar after a save, an undo and a redo.
  void ConnectStatusWords();
  const NumberField* FindNumberField(const QObject* widget) const;
  // Sets the field's text and writes it as typing it would.
  void WriteNumberField(const NumberField& field, const QString& text);
  // Enter, Escape and the up and down keys; whether the key was taken.
  bool HandleNumberFieldKey(const NumberField& field, QKeyEvent& event);
  void NoticeNumberFieldFocus(const NumberField& field, QEvent& event);
  void ShowFieldProblem(const QString& problem);
  void ShowSavedWord();
  // The panel shows the selection or says that there is none; the fields that need one are
  // disabled without it.
  void SyncPanelToSelection();
  void UpdateSelectionStatus();
  // The window's place from the last run, or the middle of the desktop the first time.
  void RestorePlace();
  void RememberPlace();
  void FillRecentMenu();
  // A missing file is said so and taken off the list.
  void OpenRecentSkin(const QString& skinFile);
  void RememberRecentSkin();

  // Whether the window may close: it asks only when there are unsaved changes.
  bool OfferToSaveBeforeClose();
  // Asks to save unsaved changes (Save, Discard, Cancel); whether to go on. Nothing is asked,
  // and true returned, without unsaved changes; a failed save does not go on.
  bool OfferToSaveChanges();
  // The open itself, once the document to show is decided (see OpenSkin). Throws SkinError.
  // Gives the state of the skin file's bytes when it read them.
  std::optional<DiskState> OpenShownSkin(const std::string& skinFile, SkinDocument* replacement,
                                         SkinReadAhead* ahead = nullptr);
  // After an open or a save: what the file on disk holds now (read, unless the open just read
  // it), watched for other programs.
  void RememberSkinFileOnDisk(const std::optional<DiskState>& justRead = std::nullopt);
  void NoticeSkinFileChange();
  // Before writing fileName: when it is the open skin and another program changed it since
  // it was read here, asks whether to overwrite that change (default No).
  bool MayOverwrite(const QString& fileName);
  // The document after a save: the caption's mark, the file on disk, the recovery files (of
  // savedSkin, the skin's name before the save, and of its name now).
  void AfterSave(const QString& savedSkin);
  void UpdateModifiedMark();
  // The caption names the skin file, marked when it cannot be written.
  void UpdateCaption();
  void OfferToCopySkinFolder(const QString& fileName);
  // The recovery file: written a little after each change, removed when nothing is unsaved.
  void ScheduleRecovery();
  QString RecoveryFile() const;  // empty without a skin
  void RemoveRecoveryFile(const QString& file);
  void RemoveRecoveryFile();
  // The skin's recovery file, when there is one and the user chooses to restore it.
  std::optional<Recovery> OfferRecovery(const QString& skinFile);
  void SwitchImageVariant(const std::string& from, const std::string& to);
  void BuildStrips(const StripPictures& pictures, const StripGeometry& dialogStrip);
  // The strips of the skin just opened take their pictures from reading as they come in.
  void FillStrips(std::unique_ptr<StripPicturesReading> reading);
  void PlaceStripPicture(std::size_t read);
  void EndStripPictures();
  void StartStripReadsAfterPaint();
  void ShowPageWith(const PageThumbnail& thumbnail, const QImage& picture);
  void ShowPageImage();
  // Frames the thumbnail of the page shown, and scrolls its strip to it.
  void MarkCurrentThumbnail();

  std::vector<NumberField> numberFields_;
  // What each number field held when it took the focus, for Escape.
  QHash<const QLineEdit*, QString> focusValues_;
  QLabel* selectionStatus_ = nullptr;
  Prompts& prompts_;
  // The editor's own settings: the recent skins and the window's place.
  QSettings* settings_ = nullptr;
  EditorState state_;
  MainWindowControls controls_;
  FileDialogSettings openDialog_;
  FileDialogSettings saveDialog_;
  // What the last open said about the page pictures it could not read; said again when the
  // page of such a picture is chosen.
  QString brokenPicturesMessage_;
  // The strips' pictures of the last open while they are read; a picture handed over from an
  // earlier reading (its number is not the one now) is dropped.
  std::unique_ptr<StripPicturesReading> stripReading_;
  unsigned stripReadingNumber_ = 0;
  // The thumbnails' reads wait for the first paint of the page after an open: until then the
  // machine is the page's.
  bool stripReadsWaitForPaint_ = false;
  std::size_t stripPicturesPlaced_ = 0;

  // The skin file as last read or written here, and its watcher.
  DiskState diskState_;
  // A change elsewhere the user chose to keep editing over: not asked about again.
  DiskState declinedDiskState_;
  QFileSystemWatcher* skinWatcher_ = nullptr;
  bool askingAboutDisk_ = false;
  // A restored recovery is unsaved until the next save, though no undo step holds it.
  bool restoredUnsaved_ = false;
  QTimer* recoveryTimer_ = nullptr;
  QElapsedTimer recoveryPendingSince_;
  bool recoveryFailureShown_ = false;
  // The recovery file being written off the window's thread; its result is why it failed.
  std::future<QString> recoveryWrite_;
  SkinCheckRun* checkRun_ = nullptr;
  QTimer* objectsRefresh_ = nullptr;
  HandleDrag handleDrag_;
  // The last press on an object only added it to the selection or took it out.
  bool pressSelectsOnly_ = false;
  StripScroller* screensScroller_ = nullptr;
  StripScroller* dialogsScroller_ = nullptr;
};

}  // namespace pavona
