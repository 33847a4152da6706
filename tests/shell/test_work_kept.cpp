// Work that is not lost: the skin file changed by another program while it is open, and the
// recovery file that outlives a kill.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTest>

#include "document/skin_document.h"
#include "shell/recovery_file.h"
#include "shell_fixture.h"

using namespace pavona;

namespace {

const std::string kButton = "SCREENS_MAIN_BUTTONS_BUTTON1";
// Set in the child process that edits a skin and waits to be killed: the skin to open.
const char* const kChildSkinVariable = "PAVONA_TEST_CHILD_SKIN";
// Where the child puts the bytes a Save would have written when it is killed.
const char* const kChildBytesVariable = "PAVONA_TEST_CHILD_BYTES";

// The user's edit of the button's X, as one undo step.
void SetX(EditorState& state, const std::string& x) {
  const UserAction action(state.history, QStringLiteral("Set X"));
  WriteValue(ResolveElementPath(state.document, kButton), "X", x);
}

std::string XOf(EditorState& state) {
  return ReadValue(ResolveElementPath(state.document, kButton), "X");
}

// The skin file with the button's X changed, as another program writes it: in place, or by
// replacing the file (which ends a watch on the old one).
QByteArray WriteElsewhere(const QString& skinFile, const QString& x, bool replace) {
  QFile in(skinFile);
  if (!in.open(QIODevice::ReadOnly))
    return QByteArray();
  QByteArray bytes =
      QString::fromUtf8(in.readAll())
          .replace(QRegularExpression(QStringLiteral("<X>[0-9]+</X>")), "<X>" + x + "</X>")
          .toUtf8();
  in.close();
  if (replace) {
    QSaveFile out(skinFile);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.commit();
  } else {
    QFile out(skinFile);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
  }
  return bytes;
}

QByteArray FileBytes(const QString& fileName) {
  QFile in(fileName);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The child: opens the skin, makes one change, writes what a Save would write, and waits for
// its recovery file and the kill.
int RunEditingChild(int argc, char** argv) {
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  form.show();
  if (!form.OpenSkinFile(qEnvironmentVariable(kChildSkinVariable)))
    return 2;
  SetX(form.state(), "77");
  QSaveFile bytes(qEnvironmentVariable(kChildBytesVariable));
  bytes.open(QIODevice::WriteOnly);
  bytes.write(QByteArray::fromStdString(form.state().document.SavedBytes()));
  if (!bytes.commit())
    return 3;
  return app.exec();
}

}  // namespace

class WorkKeptTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void changeElsewhereOffersToReload_data();
  void changeElsewhereOffersToReload();
  void changeElsewhereOverUnsavedChanges_data();
  void changeElsewhereOverUnsavedChanges();
  void saveAsksBeforeOverwritingAChangeElsewhere();
  void killedEditorsChangesAreRestored();
  void declinedRecoveryIsKeptUntilTheNextSave();
  void recoveryFailureIsToldOnce();

 private:
  std::unique_ptr<CatalogSkinFixture> skin_;
  QString skinFile_;
};

void WorkKeptTest::init() {
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skinFile_ = skin_->writeSkinXmlShownAsIs();
}

void WorkKeptTest::changeElsewhereOffersToReload_data() {
  QTest::addColumn<bool>("replace");
  QTest::addColumn<bool>("reload");
  QTest::newRow("written in place, reloaded") << false << true;
  QTest::newRow("replaced, reloaded") << true << true;
  QTest::newRow("written in place, kept") << false << false;
}

// Without unsaved changes the user is offered the other program's version.
void WorkKeptTest::changeElsewhereOffersToReload() {
  QFETCH(bool, replace);
  QFETCH(bool, reload);
  Editor editor;
  editor.open(skinFile_);
  reload ? editor.prompts.answerYes() : editor.prompts.answerNo();
  WriteElsewhere(skinFile_, "20", replace);
  QTRY_COMPARE(editor.prompts.questions.size(), 1);
  QVERIFY2(editor.prompts.questions.front().contains("changed by another program"),
           qPrintable(editor.prompts.questions.front()));
  QCOMPARE(XOf(editor.state()), std::string(reload ? "20" : "10"));
  QVERIFY(!editor.form.isWindowModified());

  // The watch goes on, also after a replace: the next change is noticed too.
  editor.prompts.answerYes();
  WriteElsewhere(skinFile_, "30", replace);
  QTRY_COMPARE(editor.prompts.questions.size(), 2);
  QCOMPARE(XOf(editor.state()), std::string("30"));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

void WorkKeptTest::changeElsewhereOverUnsavedChanges_data() {
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<std::string>("x");
  QTest::addColumn<bool>("modified");
  QTest::newRow("keep editing") << QList<bool>{false} << std::string("42") << true;
  QTest::newRow("reload, then keep") << QList<bool>{true, false} << std::string("42") << true;
  QTest::newRow("reload, asked twice") << QList<bool>{true, true} << std::string("20") << false;
}

// With unsaved changes the user may keep editing, or reload and lose them, asked twice.
void WorkKeptTest::changeElsewhereOverUnsavedChanges() {
  QFETCH(QList<bool>, answers);
  QFETCH(std::string, x);
  QFETCH(bool, modified);
  Editor editor;
  editor.open(skinFile_);
  SetX(editor.state(), "42");
  for (bool answer : answers)
    answer ? editor.prompts.answerYes() : editor.prompts.answerNo();
  WriteElsewhere(skinFile_, "20", false);
  QTRY_COMPARE(editor.prompts.questions.size(), answers.size());
  QCOMPARE(XOf(editor.state()), x);
  QCOMPARE(editor.form.isWindowModified(), modified);
  QCOMPARE(editor.prompts.unansweredCount(), 0);
}

// Save checks the file right before writing: No leaves the other program's bytes; Yes writes.
void WorkKeptTest::saveAsksBeforeOverwritingAChangeElsewhere() {
  Editor editor;
  editor.open(skinFile_);
  SetX(editor.state(), "42");
  editor.prompts.answerNo();  // keep editing
  const QByteArray other = WriteElsewhere(skinFile_, "20", true);
  QTRY_COMPARE(editor.prompts.questions.size(), 1);

  editor.prompts.answerNo();
  QVERIFY(!editor.form.Save());
  QCOMPARE(editor.prompts.questions.size(), 2);
  QVERIFY2(editor.prompts.questions.back().contains("Overwrite the changes made elsewhere?"),
           qPrintable(editor.prompts.questions.back()));
  QCOMPARE(FileBytes(skinFile_), other);
  QVERIFY(editor.form.isWindowModified());

  editor.prompts.answerYes();
  QVERIFY(editor.form.Save());
  SkinDocument saved;
  saved.Load(skinFile_.toStdString());
  QCOMPARE(ReadValue(ResolveElementPath(saved, kButton), "X"), std::string("42"));
  QVERIFY(!editor.form.isWindowModified());
  QCOMPARE(editor.prompts.questions.size(), 3);
  // Save As onto the open skin checks the same way.
  editor.prompts.answerNo();  // no reload
  const QByteArray again = WriteElsewhere(skinFile_, "60", false);
  QTRY_COMPARE(editor.prompts.questions.size(), 4);
  editor.prompts.chooseFile(skinFile_);
  editor.prompts.answerNo();
  QVERIFY(!editor.form.SaveAs());
  QCOMPARE(editor.prompts.questions.size(), 5);
  QVERIFY(editor.prompts.questions.back().contains("Overwrite the changes made elsewhere?"));
  QCOMPARE(FileBytes(skinFile_), again);
  editor.prompts.chooseFile(skinFile_);
  editor.prompts.answerYes();
  QVERIFY(editor.form.SaveAs());
  // What was written is what this editor knows: saving again asks nothing.
  SetX(editor.state(), "43");
  QVERIFY(editor.form.Save());
  QCOMPARE(editor.prompts.questions.size(), 6);
}

// An editor killed after a change: the next one offers the recovery file, and restoring it
// gives exactly the document the killed one would have saved.
void WorkKeptTest::killedEditorsChangesAreRestored() {
  QStandardPaths::setTestModeEnabled(true);
  const QString recoveryFile = RecoveryFileFor(skinFile_);
  QFile::remove(recoveryFile);
  const QString expectedFile = skin_->file("expected.xml");
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kChildSkinVariable, skinFile_);
  environment.insert(kChildBytesVariable, expectedFile);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryFile) && QFile::exists(expectedFile), 20000);
  child.kill();  // SIGKILL: nothing of the editor runs after it
  QVERIFY(child.waitForFinished());
  const QByteArray expected = FileBytes(expectedFile);
  QVERIFY(expected.contains("<X>77</X>"));

  Editor editor;
  editor.prompts.answerYes();  // restore
  QVERIFY(editor.form.OpenSkinFile(skinFile_));
  QCOMPARE(editor.prompts.questions.size(), 1);
  QVERIFY2(editor.prompts.questions.front().contains("Restore them?"),
           qPrintable(editor.prompts.questions.front()));
  QCOMPARE(XOf(editor.state()), std::string("77"));
  QVERIFY(editor.form.isWindowModified());
  QCOMPARE(FileBytes(skinFile_).contains("<X>77</X>"), false);  // not saved by restoring

  QVERIFY(editor.form.Save());
  QCOMPARE(FileBytes(skinFile_), expected);
  QVERIFY(!QFile::exists(recoveryFile));
  QVERIFY(!editor.form.isWindowModified());
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// Declining to restore shows the file as it is and sets the recovery aside until the next
// save, so a mis-click loses nothing: new changes have a recovery file of their own, and the
// declined one is offered again at the next open.
void WorkKeptTest::declinedRecoveryIsKeptUntilTheNextSave() {
  QStandardPaths::setTestModeEnabled(true);
  const QString recoveryFile = RecoveryFileFor(skinFile_);
  const QString declinedFile = DeclinedRecoveryFileFor(skinFile_);
  Recovery recovery;
  recovery.skinFile = skinFile_;
  recovery.written = QDateTime::currentDateTimeUtc();
  recovery.bytes = FileBytes(skinFile_).replace("<X>10</X>", "<X>55</X>").toStdString();
  QCOMPARE(WriteRecovery(recoveryFile, recovery), QString());

  {
    Editor editor;
    editor.prompts.answerNo();
    QVERIFY(editor.form.OpenSkinFile(skinFile_));
    QCOMPARE(XOf(editor.state()), std::string("10"));
    QVERIFY(!editor.form.isWindowModified());
    QVERIFY(QFile::exists(declinedFile));
    SetX(editor.state(), "12");
    editor.form.WriteRecoveryNow();
    editor.form.WaitForRecoveryWrite();
    QVERIFY(QFile::exists(recoveryFile));
    editor.prompts.answerDiscard();
    QVERIFY(editor.form.close());
    QVERIFY(!QFile::exists(recoveryFile));
    QVERIFY(QFile::exists(declinedFile));
  }
  Editor editor;
  editor.prompts.answerYes();
  QVERIFY(editor.form.OpenSkinFile(skinFile_));
  QCOMPARE(editor.prompts.questions.size(), 1);
  QCOMPARE(XOf(editor.state()), std::string("55"));
  QVERIFY(editor.form.Save());
  QVERIFY(!QFile::exists(recoveryFile));
  QVERIFY(!QFile::exists(declinedFile));
}

// A recovery file that cannot be written is said once, not at every change.
void WorkKeptTest::recoveryFailureIsToldOnce() {
  QStandardPaths::setTestModeEnabled(true);
  const QString folder = QFileInfo(RecoveryFileFor(skinFile_)).path();
  QDir(folder).removeRecursively();
  QDir().mkpath(QFileInfo(folder).path());
  skin_->writeText("blocker", "a file where the recovery folder would be");
  QVERIFY(QFile::copy(skin_->file("blocker"), folder));
  Editor editor;
  editor.open(skinFile_);
  for (const char* x : {"41", "42", "43"}) {
    SetX(editor.state(), x);
    editor.form.WriteRecoveryNow();
    editor.form.WaitForRecoveryWrite();
  }
  QVERIFY(QFile::remove(folder));
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(
      editor.prompts.messages.front().startsWith("Unsaved changes cannot be kept for recovery"),
      qPrintable(editor.prompts.messages.front()));
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kChildSkinVariable))
    return RunEditingChild(argc, argv);
  QApplication app(argc, argv);
  WorkKeptTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_work_kept.moc"
