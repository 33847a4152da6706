// File, Save and Save As, closing the window, and what a failed save keeps.
#include <QDir>
#include <QTest>

#include "document/skin_document.h"
#include "shell_fixture.h"
#include "support/file_size_limit.h"

using namespace pavona;

namespace {

const QString kStockCaption = QStringLiteral("Pavona Editor V0.55");
const QString kSaveQuestion = QStringLiteral("Would you Like to save your work?");
const std::string kButton = "SCREENS_MAIN_BUTTONS_BUTTON1";

void SetX(EditorState& state, const std::string& x) {
  WriteValue(ResolveElementPath(state.document, kButton), "X", x);
}

std::string XOf(EditorState& state) {
  return ReadValue(ResolveElementPath(state.document, kButton), "X");
}

// The button's X as the file on disk holds it.
std::string XInFile(const QString& fileName) {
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
  void saveAsThenOpenOfTheFirstFileKeepsUnsavedChanges();
  void cancelledSaveAsWritesNothing();
  void closeOffersToSave_data();
  void closeOffersToSave();
  void closeStaysOpenWhenTheSaveFails();
  void failedSaveAsKeepsTheOldFile();
  void fullDiskKeepsTheOldFile();

 private:
  std::unique_ptr<CatalogSkinFixture> first_;
  std::unique_ptr<CatalogSkinFixture> second_;
};

void SaveCloseTest::init() {
  first_ = std::make_unique<CatalogSkinFixture>();
  first_->addPicture("Screens/main_off.png");
  first_->addPicture("Screens/radio_off.png");
  first_->writeSkinXml();
  second_ = std::make_unique<CatalogSkinFixture>();
}

void SaveCloseTest::saveWritesTheWorkingDocument() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  SetX(editor.state(), "42");
  ResolveElementPath(editor.state().document, "SCREENS_NOTES");  // created empty by the lookup

  QVERIFY(editor.form.Save());
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(XInFile(skinFile), std::string("42"));
  QVERIFY(first_->readText().contains("<NOTES"));
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile);
  QCOMPARE(editor.state().document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
}

void SaveCloseTest::saveAsThenSaveWritesTheNewFile() {
  Editor editor;
  const QString firstFile = first_->file("skin.xml");
  const QString secondFile = second_->file("copy/skin.xml");
  QVERIFY(QDir().mkpath(second_->file("copy")));
  editor.open(firstFile);
  const QByteArray firstBytes = first_->readText();
  const auto thumbnails = editor.thumbnails(editor.c().screensTab);
  SetX(editor.state(), "42");

  editor.prompts.chooseFile(secondFile);
  editor.form.SaveAs();
  const FileDialogSettings& dialog = editor.prompts.dialogsShown.back();
  QVERIFY(dialog.initialFolder.isEmpty());
  QVERIFY(dialog.fileName.isEmpty());
  QCOMPARE(dialog.filter, QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*"));
  QCOMPARE(dialog.defaultExtension, QStringLiteral(".xml"));

  EditorState& state = editor.state();
  QCOMPARE(XInFile(secondFile), std::string("42"));
  QCOMPARE(state.skinFileName, secondFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + secondFile);
  // Pictures still come from the skin that was opened.
  QCOMPARE(state.skinFolder, first_->folder().toStdString() + "/");
  QCOMPARE(state.iconsFolder, first_->folder().toStdString() + "/icons/");
  QCOMPARE(editor.thumbnails(editor.c().screensTab), thumbnails);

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

void SaveCloseTest::saveAsThenOpenOfTheFirstFileKeepsUnsavedChanges() {
  Editor editor;
  const QString firstFile = first_->file("skin.xml");
  const QString secondFile = second_->file("skin.xml");
  editor.open(firstFile);
  editor.prompts.chooseFile(secondFile);
  editor.form.SaveAs();
  SetX(editor.state(), "43");  // not saved

  editor.open(firstFile);
  EditorState& state = editor.state();
  // The working document still holds the first file, so it is not read again.
  QCOMPARE(XOf(state), std::string("43"));
  QCOMPARE(state.document.WorkingFileName(), firstFile.toStdString());
  QCOMPARE(state.document.OpenedFileName(), firstFile.toStdString());
  QCOMPARE(state.skinFileName, firstFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + firstFile);
  QCOMPARE(XInFile(firstFile), std::string("10"));
}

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
  QTest::addColumn<bool>("yes");
  QTest::addColumn<std::string>("x");
  QTest::newRow("yes saves") << true << std::string("42");
  QTest::newRow("no saves nothing") << false << std::string("10");
}

void SaveCloseTest::closeOffersToSave() {
  QFETCH(bool, yes);
  QFETCH(std::string, x);
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  SetX(editor.state(), "42");
  yes ? editor.prompts.answerYes() : editor.prompts.answerNo();
  QVERIFY(editor.form.close());
  QCOMPARE(editor.prompts.questions, QStringList{kSaveQuestion});
  QCOMPARE(XInFile(skinFile), x);
}

void SaveCloseTest::closeStaysOpenWhenTheSaveFails() {
  Editor editor;
  editor.open(first_->file("skin.xml"));
  QVERIFY(QDir(first_->folder()).removeRecursively());
  editor.prompts.answerYes();
  QVERIFY(!editor.form.close());
  QVERIFY(editor.form.isVisible());
  QCOMPARE(editor.prompts.messages.size(), 1);

  editor.prompts.answerNo();
  QVERIFY(editor.form.close());
  QCOMPARE(editor.prompts.questions, (QStringList{kSaveQuestion, kSaveQuestion}));
}

void SaveCloseTest::failedSaveAsKeepsTheOldFile() {
  Editor editor;
  const QString skinFile = first_->file("skin.xml");
  editor.open(skinFile);
  const QByteArray before = first_->readText();
  SetX(editor.state(), "42");

  const QString unreachable = second_->file("missing/skin.xml");
  editor.prompts.chooseFile(unreachable);
  editor.form.SaveAs();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(unreachable),
           qPrintable(editor.prompts.messages.front()));
  EditorState& state = editor.state();
  QCOMPARE(state.skinFileName, skinFile.toStdString());
  QCOMPARE(state.document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile);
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
    const FileSizeLimit full(static_cast<rlim_t>(before.size()) + 1000);
    QVERIFY(!editor.form.Save());
  }
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(skinFile),
           qPrintable(editor.prompts.messages.front()));
  QCOMPARE(first_->readText(), before);
  QCOMPARE(editor.state().document.OpenedFileName(), skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile);
  // No half-written temporary file is left beside the skin.
  QCOMPARE(QDir(first_->folder()).entryList(QDir::Files), QStringList{"skin.xml"});

  QVERIFY(editor.form.Save());
  QCOMPARE(XInFile(skinFile), std::string("42"));
}

QTEST_MAIN(SaveCloseTest)
#include "support/file_size_limit.h"
#include "test_save_close.moc"
