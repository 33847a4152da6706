// Each kind of user action is one undo step: undoing it gives the file as it was before, byte
// for byte, and redoing it gives the document it made.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "text/text_fixture.h"
#include "text/widgets/colour_panel.h"

#include "shell_fixture.h"

using namespace pavona;

namespace {

// The main screen alone, in Latin-1 with tabs and CR LF: a save writes these bytes back only
// when every change was put back through the document's own functions.
const char kLatin1Skin[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<SKIN>\r\n\t<SCREENS>\r\n\t\t<MAIN>\r\n"
    "\t\t\t<WIDTH>80</WIDTH>\r\n\t\t\t<HEIGHT>48</HEIGHT>\r\n\t\t\t<BUTTONS>\r\n"
    "\t\t\t\t<VOLUME>\r\n\t\t\t\t\t<X>10</X>\r\n\t\t\t\t\t<Y>10</Y>\r\n"
    "\t\t\t\t\t<WIDTH>20</WIDTH>\r\n\t\t\t\t\t<HEIGHT>20</HEIGHT>\r\n"
    "\t\t\t\t\t<FONTNAME>Caf\xe9</FONTNAME>\r\n\t\t\t\t\t<FONTSIZE>9</FONTSIZE>\r\n"
    "\t\t\t\t\t<BLANK> </BLANK>\r\n"
    "\t\t\t\t</VOLUME>\r\n\t\t\t</BUTTONS>\r\n\t\t\t<PICTUREBOXES/>\r\n"
    "\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n";

enum class Action {
  Drag,
  Nudges,
  FieldEdit,
  StyleCheck,
  ColourApply,
  GlobalSkin,
  GlobalPage,
  GlobalNameTyped,
  GlobalSizeTyped
};

void PressVolume(Editor& editor) {
  QTest::mouseClick(editor.c().pageArea, Qt::LeftButton, {}, QPoint(15, 15));
}

// The user picks another face in the global font box.
void ChooseOtherGlobalFace(const MainWindowControls& c) {
  const QString face = OtherScalableFamily(c.globalFontBox->faceName());
  c.globalFontBox->setFaceName(face);
  emit c.globalFontBox->faceNameChosen(face);
}

// Types text over what box shows, key by key, as the user does.
void TypeOver(QComboBox* box, const QString& text) {
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClicks(QApplication::focusWidget(), text);
}

// Does the action through the window as the user does it.
void Perform(Editor& editor, Action action) {
  const MainWindowControls& c = editor.c();
  switch (action) {
    case Action::Drag:
      QTest::mousePress(c.pageArea, Qt::LeftButton, {}, QPoint(15, 15));
      for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(c.pageArea, QPoint(15 + step, 15 + step / 2));
      QTest::mouseRelease(c.pageArea, Qt::LeftButton, {}, QPoint(35, 25));
      break;
    case Action::Nudges:
      // The window looks at every key where it starts: at the focused control.
      for (int n = 0; n < 3; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      break;
    case Action::FieldEdit:
      c.widthField->setFocus();
      c.widthField->selectAll();
      QTest::keyClicks(c.widthField, QStringLiteral("33"));
      break;
    case Action::StyleCheck:
      c.objectBoldCheck->click();
      break;
    case Action::ColourApply:
      c.objectColourButton->click();
      c.objectColourPanel->chain().setPickerColour(QColor(0x12, 0x34, 0x56));
      QTest::mouseClick(c.objectColourPanel->applyButton(), Qt::LeftButton);
      break;
    case Action::GlobalSkin:
      ChooseOtherGlobalFace(c);
      break;
    case Action::GlobalPage:
      c.currentPageOnlyCheck->setChecked(true);
      ChooseOtherGlobalFace(c);
      break;
    case Action::GlobalNameTyped: {
      // Two faces typed one after the other: every keystroke that names a face changes it.
      const QString first = OtherScalableFamily(c.globalFontBox->faceName());
      TypeOver(c.globalFontBox, first);
      TypeOver(c.globalFontBox, OtherScalableFamily(first));
      break;
    }
    case Action::GlobalSizeTyped:
      // Clearing the box empties every size before the first digit comes.
      TypeOver(c.globalFontSizeBox, QStringLiteral("14"));
      break;
  }
}

#define QVERIFY_NO_MESSAGES(editor) \
  QVERIFY2((editor).prompts.messages.isEmpty(), qPrintable((editor).prompts.messages.join('\n')))

}  // namespace

Q_DECLARE_METATYPE(Action)

class UndoStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void templateImport_data();
  void templateImport();
  void userAction_data();
  void userAction();
  void dragThenUndoSavesTheOpenedFile();

 private:
  // Undoes the newest step and checks the file a save then writes against the one opened;
  // redoes it and checks the document against the one the action made.
  void undoGivesTheOpenedFileAndRedoTheEdit(Editor& editor, const QString& step);

  std::unique_ptr<CatalogSkinFixture> skin_;
  QByteArray opened_;
};

void UndoStepsTest::init() {
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skin_->addPicture("Dialogs/okbox.png");
  opened_ = kLatin1Skin;
  skin_->writeText("skin.xml", opened_);
}

void UndoStepsTest::undoGivesTheOpenedFileAndRedoTheEdit(Editor& editor, const QString& step) {
  EditorState& state = editor.state();
  QUndoStack& stack = state.history.stack();
  QCOMPARE(stack.count(), 1);
  QCOMPARE(editor.c().undoAction->text(), "Undo " + step);
  const std::string edited = Working(state);

  editor.c().undoAction->trigger();
  QVERIFY(stack.isClean());
  QVERIFY(editor.form.Save());
  QCOMPARE(skin_->readText(), opened_);
  editor.c().redoAction->trigger();
  QCOMPARE(QString::fromStdString(Working(state)), QString::fromStdString(edited));
  QVERIFY_NO_MESSAGES(editor);
}

void UndoStepsTest::templateImport_data() {
  QTest::addColumn<QByteArray>("xlt");
  QTest::addColumn<QString>("changed");
  QTest::newRow("an element the skin has")
      << QByteArray(
             "SCREENS_MAIN\r\n<MAIN>\r\n  <WIDTH>80</WIDTH>\r\n  <HEIGHT>48</HEIGHT>\r\n"
             "  <BUTTONS>\r\n    <VOLUME>\r\n      <X>30</X>\r\n    </VOLUME>\r\n"
             "  </BUTTONS>\r\n</MAIN>\r\n")
      << "<VOLUME><X>30</X></VOLUME>";
  QTest::newRow("an element the skin lacks")
      << QByteArray("DIALOGS_OKBOX\r\n<OKBOX>\r\n  <WIDTH>300</WIDTH>\r\n</OKBOX>\r\n")
      << "<DIALOGS><OKBOX><WIDTH>300</WIDTH></OKBOX></DIALOGS>";
}

void UndoStepsTest::templateImport() {
  QFETCH(QByteArray, xlt);
  QFETCH(QString, changed);
  const QString file = skin_->writeText("page.xlt", xlt);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  editor.prompts.chooseFile(file);
  editor.c().importTemplateAction->trigger();
  QVERIFY(QString::fromStdString(Working(editor.state())).contains(changed));
  undoGivesTheOpenedFileAndRedoTheEdit(editor, QStringLiteral("Import Template"));
}

void UndoStepsTest::userAction_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<bool>("selectFirst");
  QTest::addColumn<QString>("step");
  // Undo and redo by the platform's keys at the focused control instead of the menu.
  QTest::addColumn<bool>("byKeys");
  QTest::newRow("drag") << Action::Drag << false << "Move VOLUME" << false;
  QTest::newRow("nudge series") << Action::Nudges << true << "Move VOLUME" << false;
  QTest::newRow("field edit") << Action::FieldEdit << true << "Width of VOLUME" << false;
  QTest::newRow("field edit, keys in the field")
      << Action::FieldEdit << true << "Width of VOLUME" << true;
  QTest::newRow("text style") << Action::StyleCheck << true << "Bold of VOLUME" << false;
  QTest::newRow("colour apply") << Action::ColourApply << true << "Font Color of VOLUME" << false;
  QTest::newRow("global, whole skin")
      << Action::GlobalSkin << false << "Font Name for the Whole Skin" << false;
  QTest::newRow("global, page shown")
      << Action::GlobalPage << false << "Font Name for Main Screen" << false;
  QTest::newRow("global font name typed, keys in the box")
      << Action::GlobalNameTyped << false << "Font Name for the Whole Skin" << true;
  QTest::newRow("global size cleared and typed")
      << Action::GlobalSizeTyped << false << "Font Size for the Whole Skin" << false;
}

void UndoStepsTest::userAction() {
  QFETCH(Action, action);
  QFETCH(bool, selectFirst);
  QFETCH(QString, step);
  QFETCH(bool, byKeys);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  QVERIFY(QTest::qWaitForWindowActive(&editor.form));
  if (selectFirst)
    PressVolume(editor);
  EditorState& state = editor.state();
  QUndoStack& stack = state.history.stack();
  const int steps = stack.count();
  const std::string before = state.document.SavedBytes();

  Perform(editor, action);
  QCOMPARE(stack.count(), steps + 1);
  QCOMPARE(editor.c().undoAction->text(), "Undo " + step);
  const std::string edited = Working(state);
  QVERIFY(state.document.SavedBytes() != before);

  QWidget* focused = QApplication::focusWidget();
  if (byKeys)
    QTest::keySequence(focused, QKeySequence::Undo);
  else
    editor.c().undoAction->trigger();
  QCOMPARE(QByteArray::fromStdString(state.document.SavedBytes()),
           QByteArray::fromStdString(before));
  if (byKeys)
    QTest::keySequence(focused, QKeySequence::Redo);
  else
    editor.c().redoAction->trigger();
  QCOMPARE(QString::fromStdString(Working(state)), QString::fromStdString(edited));
  QVERIFY_NO_MESSAGES(editor);
}

void UndoStepsTest::dragThenUndoSavesTheOpenedFile() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  QCOMPARE(editor.state().history.stack().count(), 0);  // the page show changed nothing
  Perform(editor, Action::Drag);
  QVERIFY(Value(editor.state(), "SCREENS_MAIN_BUTTONS_VOLUME", "X") != "10");
  undoGivesTheOpenedFileAndRedoTheEdit(editor, QStringLiteral("Move VOLUME"));
}

QTEST_MAIN(UndoStepsTest)
#include "test_undo_steps.moc"
