// File, Save and Save As, closing the window, and what a failed save keeps.
#include <QDir>
#include <QProcess>
#include <QTest>

#include "document/skin_document.h"
#include "shell_fixture.h"
#include "support/file_size_limit.h"

using namespace pavona;

namespace {

// Captions end in "[*]", the placeholder where Qt shows the window's modified mark.
const QString kStockCaption = QStringLiteral("Pavona Editor V0.55");
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes you made to %1?");
// The tests find this button's X at 10 in the fixture's skin file until a save changes it.
const std::string kButton = "SCREENS_MAIN_BUTTONS_BUTTON1";

// The user's edit of the button's X, as one undo step.
void SetX(EditorState& state, const std::string& x) {
  // The action stays open while the value is written, so the write is one undo step and marks the
  // document changed; it ends at the closing brace.
  const UserAction action(state.history, QStringLiteral("Set X"));
  WriteValue(ResolveElementPath(state.document, kButton), "X", x);
}

// Scripts the answer to the question about unsaved changes: "save", "discard" or "cancel".
void AnswerSaveQuestion(ScriptedPrompts& prompts, const QString& answer) {
  // Answers are queued on the prompts before the call that asks; anything but save or discard
  // cancels.
  if (answer == QLatin1String("save"))
    prompts.answerSave();
  else if (answer == QLatin1String("discard"))
    prompts.answerDiscard();
  else
    prompts.answerCancel();
}

std::string XOf(EditorState& state) {
  return ReadValue(ResolveElementPath(state.document, kButton), "X");
}

// The button's X as the file on disk holds it.
std::string XInFile(const QString& fileName) {
  // A fresh document loaded from disk, apart from the editor's working one, so it shows what a
  // save wrote.
  SkinDocument document;
  document.Load(fileName.toStdString());
  return ReadValue(ResolveElementPath(document, kButton), "X");
}

}  // namespace

class SaveCloseTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void saveWritesTheWorkingDocument();
  void saveAsThenSaveWritesTheNewFile();
  void openOverUnsavedChangesAsksFirst_data();
  void openOverUnsavedChangesAsksFirst();
  void cancelledSaveAsWritesNothing();
  void closeOffersToSave_data();
  void closeOffersToSave();
  void nothingUnsavedAsksNothing();
  void closeStaysOpenWhenTheSaveFails();
  void failedSaveAsKeepsTheOldFile();
  void fullDiskKeepsTheOldFile();
  void saveAsOffersToCopyTheSkinFolder_data();
  void saveAsOffersToCopyTheSkinFolder();
  void failedSaveOffersSaveAs();
  void readOnlySkinIsMarked();

 private:
  std::unique_ptr<CatalogSkinFixture> first_;
  std::unique_ptr<CatalogSkinFixture> second_;
};

// Each test gets a skin with two pictures and an empty folder to save into.
void SaveCloseTest::init() {
  first_ = std::make_unique<CatalogSkinFixture>();
  first_->addPicture("Screens/main_off.png");
  first_->addPicture("Screens/radio_off.png");
  first_->writeSkinXmlShownAsIs();
  second_ = std::make_unique<CatalogSkinFixture>();
}

void SaveCloseTest::saveWritesTheWorkingDocument() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  SetX(editor.state(), "42");
  ResolveElementPath(editor.state().document, "SCREENS_NOTES");  // created empty by the lookup

  // The empty NOTES element made by the lookup must still reach the file, checked by the "<NOTES"
  // search.
  QVERIFY(editor.form.Save());
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(XInFile(skinFile), std::string("42"));
  QVERIFY(first_->readText().contains("<NOTES"));
  // Saving keeps the file, the caption and the page shown.
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");
  QCOMPARE(editor.state().document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
}

void SaveCloseTest::saveAsThenSaveWritesTheNewFile() {
  Editor editor;
  const QString firstFile = first_->file("skin.xml");
  const QString secondFile = second_->file("copy/skin.xml");
  // The copy folder is made first: a Save As into a missing folder fails.
  QVERIFY(QDir().mkpath(second_->file("copy")));
  editor.open(firstFile);
  const QByteArray firstBytes = first_->readText();
  // Taken before Save As and compared after it: the thumbnails must not change.
  const auto thumbnails = editor.thumbnails(editor.c().screensTab);
  SetX(editor.state(), "42");

  editor.prompts.chooseFile(secondFile);
  editor.prompts.answerNo();  // no copy of the skin's pictures into the new folder
  editor.form.SaveAs();
  const FileDialogSettings& dialog = editor.prompts.dialogsShown.back();
  // The first Save As dialog opens with no start folder and no file name.
  QVERIFY(dialog.initialFolder.isEmpty());
  QVERIFY(dialog.fileName.isEmpty());
  QCOMPARE(dialog.filter, QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*"));
  QCOMPARE(dialog.defaultExtension, QStringLiteral(".xml"));

  EditorState& state = editor.state();
  QCOMPARE(XInFile(secondFile), std::string("42"));
  QCOMPARE(state.skinFileName, secondFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + secondFile + "[*]");
  // Pictures still come from the skin that was opened.
  QCOMPARE(state.skinFolder, first_->folder().toStdString() + "/");
  QCOMPARE(state.iconsFolder, first_->folder().toStdString() + "/icons/");
  QCOMPARE(editor.thumbnails(editor.c().screensTab), thumbnails);

  // After Save As, Save writes the new file and the first stays byte for byte as it was.
  SetX(state, "43");
  QVERIFY(editor.form.Save());
  QCOMPARE(XInFile(secondFile), std::string("43"));
  QCOMPARE(first_->readText(), firstBytes);

  // The dialog starts from the file it showed last.
  editor.prompts.cancelDialog();
  editor.form.SaveAs();
  QCOMPARE(editor.prompts.dialogsShown.back().fileName, secondFile);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

void SaveCloseTest::openOverUnsavedChangesAsksFirst_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<std::string>("shownX");      // the working document's X afterwards
  QTest::addColumn<std::string>("savedCopyX");  // the X the Save As copy holds afterwards
  QTest::addColumn<bool>("opened");
  // Save writes 43 into the copy and then opens the first file at 10; discard opens the first file
  // and the copy keeps the 10 Save As wrote; cancel keeps 43 in the working document, the copy as
  // the open skin and the modified mark.
  QTest::newRow("save writes the copy, then opens")
      << QString("save") << std::string("10") << std::string("43") << true;
  QTest::newRow("discard opens the file as it is")
      << QString("discard") << std::string("10") << std::string("10") << true;
  QTest::newRow("cancel keeps everything")
      << QString("cancel") << std::string("43") << std::string("10") << false;
}

// The copy made by Save As is the skin being edited; opening the first file over its unsaved
// changes asks, and each answer does what it says.
void SaveCloseTest::openOverUnsavedChangesAsksFirst() {
  QFETCH(QString, answer);
  QFETCH(std::string, shownX);
  QFETCH(std::string, savedCopyX);
  QFETCH(bool, opened);
  Editor editor;
  const QString firstFile = first_->file("skin.xml");
  const QString secondFile = second_->file("skin.xml");
  editor.open(firstFile);
  editor.prompts.chooseFile(secondFile);
  editor.prompts.answerNo();  // no copy of the skin's pictures into the new folder
  editor.form.SaveAs();
  // Save As leaves nothing unsaved, so the change after it is the only one the question is about.
  QVERIFY(!editor.form.HasUnsavedChanges());
  SetX(editor.state(), "43");
  QVERIFY(editor.form.isWindowModified());

  AnswerSaveQuestion(editor.prompts, answer);
  editor.open(firstFile);
  // The question names the copy, the file being edited, not the file being opened.
  QCOMPARE(editor.prompts.saveQuestions, QStringList{kSaveQuestion.arg(secondFile)});
  EditorState& state = editor.state();
  QCOMPARE(XOf(state), shownX);
  QCOMPARE(XInFile(secondFile), savedCopyX);
  QCOMPARE(XInFile(firstFile), std::string("10"));
  QCOMPARE(state.skinFileName, (opened ? firstFile : secondFile).toStdString());
  QCOMPARE(editor.form.isWindowModified(), !opened);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// A cancelled dialog writes neither file and leaves the open skin as it was.
void SaveCloseTest::cancelledSaveAsWritesNothing() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  SetX(editor.state(), "42");
  editor.prompts.cancelDialog();
  editor.form.SaveAs();
  QCOMPARE(XInFile(skinFile), std::string("10"));
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());
  QVERIFY(QDir(second_->folder()).isEmpty());
}

void SaveCloseTest::closeOffersToSave_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<std::string>("x");
  // Whatever the answer, the working document keeps 42; only save reaches the file and only cancel
  // keeps the window open.
  QTest::newRow("save saves") << QString("save") << true << std::string("42");
  QTest::newRow("discard saves nothing") << QString("discard") << true << std::string("10");
  QTest::newRow("cancel stays open") << QString("cancel") << false << std::string("10");
}

void SaveCloseTest::closeOffersToSave() {
  QFETCH(QString, answer);
  QFETCH(bool, closes);
  QFETCH(std::string, x);
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  SetX(editor.state(), "42");
  AnswerSaveQuestion(editor.prompts, answer);
  // close returns false when the answer is cancel, and the window stays shown.
  QCOMPARE(editor.form.close(), closes);
  QCOMPARE(editor.form.isVisible(), !closes);
  QCOMPARE(editor.prompts.saveQuestions, QStringList{kSaveQuestion.arg(skinFile)});
  QVERIFY(editor.prompts.questions.isEmpty());
  QCOMPARE(XInFile(skinFile), x);
  QCOMPARE(XOf(editor.state()), std::string("42"));
}

// Without unsaved changes nothing is asked: not on close, not on open, not after an undo back
// to the state last saved.
void SaveCloseTest::nothingUnsavedAsksNothing() {
  Editor editor;
  // With no skin open, close asks nothing; show brings the window back for the rest.
  QVERIFY(editor.form.close());  // no skin open at all
  editor.form.show();
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  QVERIFY(!editor.form.isWindowModified());
  // Opening the same file again without changes asks nothing.
  editor.open(skinFile);
  SetX(editor.state(), "42");
  QVERIFY(editor.form.isWindowModified());
  // Undoing the only edit returns to the saved state and clears the mark.
  editor.state().history.stack().undo();
  QVERIFY(!editor.form.isWindowModified());
  QVERIFY(editor.form.close());
  QVERIFY(editor.prompts.saveQuestions.isEmpty());
  QVERIFY(editor.prompts.questions.isEmpty());

  // Undo past a save marks the document changed again; redo back to it clears the mark.
  editor.form.show();
  SetX(editor.state(), "43");
  // The save moves the clean point to 43: undo now leaves it and redo returns to it.
  QVERIFY(editor.form.Save());
  QVERIFY(!editor.form.isWindowModified());
  editor.state().history.stack().undo();
  QVERIFY(editor.form.isWindowModified());
  editor.state().history.stack().redo();
  QVERIFY(!editor.form.isWindowModified());
}

void SaveCloseTest::closeStaysOpenWhenTheSaveFails() {
  Editor editor;
  editor.open(first_->file("skin.xml"));
  SetX(editor.state(), "42");
  // With the skin's folder gone the save fails; the queued answers are save, then no to saving
  // elsewhere.
  QVERIFY(QDir(first_->folder()).removeRecursively());
  editor.prompts.answerSave();
  editor.prompts.answerNo();  // not saved elsewhere either
  // One message tells why the save failed, the window stays open, and the last question offers
  // another place.
  QVERIFY(!editor.form.close());
  QVERIFY(editor.form.isVisible());
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.questions.back().contains("Save the skin somewhere else?"),
           qPrintable(editor.prompts.questions.back()));

  // Discarding at the second close closes; each close asked its own save question.
  editor.prompts.answerDiscard();
  QVERIFY(editor.form.close());
  QCOMPARE(editor.prompts.saveQuestions.size(), 2);
}

void SaveCloseTest::failedSaveAsKeepsTheOldFile() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  const QByteArray before = first_->readText();
  SetX(editor.state(), "42");

  // The missing folder is never made, so the write fails; the message names that path, and the
  // document, caption and old file stay with the first skin.
  const QString unreachable = second_->file("missing/skin.xml");
  editor.prompts.chooseFile(unreachable);
  editor.form.SaveAs();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(unreachable),
           qPrintable(editor.prompts.messages.front()));
  EditorState& state = editor.state();
  QCOMPARE(state.skinFileName, skinFile.toStdString());
  QCOMPARE(state.document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");
  QCOMPARE(first_->readText(), before);
  QVERIFY(!QFile::exists(unreachable));

  // Save still goes to the opened file, with the edit.
  QVERIFY(editor.form.Save());
  QCOMPARE(XInFile(skinFile), std::string("42"));
}

void SaveCloseTest::fullDiskKeepsTheOldFile() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  const QByteArray before = first_->readText();
  SetX(editor.state(), "42");
  // Grow the document well past what the disk will take.
  WriteValue(ResolveElementPath(editor.state().document, "SCREENS_NOTES"), "TEXT",
             std::string(200000, 'n'));
  {
    // The file size limit holds only inside this block; writing the grown document past it fails,
    // and no is queued for the offer to save elsewhere.
    const FileSizeLimit full(static_cast<rlim_t>(before.size()) + 1000);
    editor.prompts.answerNo();  // not saved elsewhere
    QVERIFY(!editor.form.Save());
  }
  // One message, naming the skin file.
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(skinFile),
           qPrintable(editor.prompts.messages.front()));
  // The old file's bytes are all still there: the failed save did not cut it short.
  QCOMPARE(first_->readText(), before);
  QCOMPARE(editor.state().document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");
  // No half-written temporary file is left beside the skin.
  QCOMPARE(QDir(first_->folder()).entryList(QDir::Files), QStringList{"skin.xml"});

  // With the limit gone the same working document saves.
  QVERIFY(editor.form.Save());
  QCOMPARE(XInFile(skinFile), std::string("42"));
}

void SaveCloseTest::saveAsOffersToCopyTheSkinFolder_data() {
  QTest::addColumn<bool>("copy");
  QTest::newRow("copied") << true;
  QTest::newRow("not copied") << false;
}

// Save As into an empty folder: with the copy, the saved skin opens with every picture; the
// skin file itself is the one saved, not copied.
void SaveCloseTest::saveAsOffersToCopyTheSkinFolder() {
  QFETCH(bool, copy);
  CatalogSkinFixture skin;
  // Every catalog picture, and an icon that is text: it is copied byte for byte, never read as a
  // picture.
  skin.addCatalogPictures();
  skin.writeText("icons/radio.png", "not looked at");
  const QString skinFile = skin.writeSkinXml();
  Editor editor;
  editor.open(skinFile);
  SetX(editor.state(), "42");
  const QString savedFile = second_->file("skin.xml");
  editor.prompts.chooseFile(savedFile);
  // The answer to whether the skin's pictures go into the new folder.
  copy ? editor.prompts.answerYes() : editor.prompts.answerNo();
  QVERIFY(editor.form.SaveAs());
  // One question either way, saying what the new folder lacks.
  QCOMPARE(editor.prompts.questions.size(), 1);
  QVERIFY2(editor.prompts.questions.front().contains("lacks the skin's pictures"),
           qPrintable(editor.prompts.questions.front()));
  QCOMPARE(XInFile(savedFile), std::string("42"));
  QCOMPARE(XInFile(skinFile), std::string("10"));
  // Not copied: the folder holds only the saved skin file and nothing is reported.
  if (!copy) {
    QCOMPARE(QDir(second_->folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"skin.xml"});
    QVERIFY(editor.prompts.messages.isEmpty());
    return;
  }
  // Copied: one message reports the files copied.
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(" files of the skin were copied to "),
           qPrintable(editor.prompts.messages.front()));
  QCOMPARE(second_->readText("icons/radio.png"), QByteArray("not looked at"));

  // Reopened from the new folder, the skin loads with no message and as many thumbnails on both
  // tabs.
  Editor reopened;
  reopened.open(savedFile);
  QVERIFY2(reopened.prompts.messages.isEmpty(), qPrintable(reopened.prompts.messages.join('\n')));
  QCOMPARE(reopened.thumbnails(reopened.c().screensTab).size(),
           editor.thumbnails(editor.c().screensTab).size());
  QCOMPARE(reopened.thumbnails(reopened.c().dialogsTab).size(),
           editor.thumbnails(editor.c().dialogsTab).size());
  // The copy did not overwrite the saved skin file with the old one.
  QCOMPARE(XInFile(savedFile), std::string("42"));
}

// A save that fails offers Save As, and the work goes there.
void SaveCloseTest::failedSaveOffersSaveAs() {
  Editor editor;
  editor.open(first_->file("skin.xml"));
  SetX(editor.state(), "42");
  QVERIFY(QDir(first_->folder()).removeRecursively());
  const QString elsewhere = second_->file("skin.xml");
  // Yes to the offer of Save As, then the file it chooses.
  editor.prompts.answerYes();
  editor.prompts.chooseFile(elsewhere);
  // Save returns true since the work reached the other file, which becomes the open skin with
  // nothing unsaved; every queued answer was used.
  QVERIFY(editor.form.Save());
  QCOMPARE(editor.prompts.messages.size(), 1);  // why the save failed
  QCOMPARE(XInFile(elsewhere), std::string("42"));
  QCOMPARE(editor.state().skinFileName, elsewhere.toStdString());
  QVERIFY(!editor.form.isWindowModified());
  QCOMPARE(editor.prompts.unansweredCount(), 0);
}

// A skin file that cannot be written is marked in the caption from the open on.
void SaveCloseTest::readOnlySkinIsMarked() {
  const QString skinFile = first_->file("skin.xml");
  // Read-only for owner and group.
  QFile::setPermissions(skinFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  bool immutable = false;
  if (QFileInfo(skinFile).isWritable()) {  // the superuser writes anyway, unless immutable
    immutable = QProcess::execute(QStringLiteral("chattr"), {"+i", skinFile}) == 0;
    if (!immutable || QFileInfo(skinFile).isWritable())
      QSKIP("this machine lets the tests write any file");
  }
  Editor editor;
  editor.open(skinFile);
  const QString caption = editor.form.windowTitle();
  // The flag is cleared before the comparison, since a failing QCOMPARE returns at once and would
  // leave the file immutable.
  if (immutable)
    QProcess::execute(QStringLiteral("chattr"), {"-i", skinFile});
  QCOMPARE(caption, kStockCaption + " - " + skinFile + " (read-only)[*]");
}

QTEST_MAIN(SaveCloseTest)
#include "support/file_size_limit.h"
#include "test_save_close.moc"
