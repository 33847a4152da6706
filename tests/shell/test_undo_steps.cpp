// Each kind of user action is one undo step: undoing it gives the file as it was before, byte
// for byte, and redoing it gives the document it made.
#include <QAction>
#include <QTest>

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
    "\t\t\t\t\t<FONTNAME>Caf\xe9</FONTNAME>\r\n\t\t\t\t\t<BLANK> </BLANK>\r\n"
    "\t\t\t\t</VOLUME>\r\n\t\t\t</BUTTONS>\r\n\t\t\t<PICTUREBOXES/>\r\n"
    "\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n";

std::string Working(const EditorState& state) {
  return ElementMarkup(state.document.WorkingRoot());
}

#define QVERIFY_NO_MESSAGES(editor) \
  QVERIFY2((editor).prompts.messages.isEmpty(), qPrintable((editor).prompts.messages.join('\n')))

}  // namespace

class UndoStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void templateImport_data();
  void templateImport();

 private:
  // Undoes the newest step and checks the file a save then writes against the one opened;
  // redoes it and checks the document against the one the action made.
  void undoGivesTheOpenedFileAndRedoTheEdit(Editor& editor, const QString& step);

  std::unique_ptr<SkinFixture> skin_;
  QByteArray opened_;
};

void UndoStepsTest::init() {
  skin_ = std::make_unique<SkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skin_->addPicture("Dialogs/okbox.png");
  opened_ = kLatin1Skin;
  skin_->writeText("skin.xml", opened_);
}

void UndoStepsTest::undoGivesTheOpenedFileAndRedoTheEdit(Editor& editor, const QString& step) {
  EditorState& state = editor.state();
  QUndoStack& stack = state.history.stack();
  QCOMPARE(stack.count(), 1);
  QCOMPARE(editor.c().undo1->text(), "Undo " + step);
  const std::string edited = Working(state);

  editor.c().undo1->trigger();
  QVERIFY(stack.isClean());
  QVERIFY(editor.form.Save1Click());
  QCOMPARE(skin_->readText(), opened_);
  editor.c().redo1->trigger();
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
  editor.c().import1->trigger();
  QVERIFY(QString::fromStdString(Working(editor.state())).contains(changed));
  undoGivesTheOpenedFileAndRedoTheEdit(editor, QStringLiteral("Import Template"));
}

QTEST_MAIN(UndoStepsTest)
#include "test_undo_steps.moc"
