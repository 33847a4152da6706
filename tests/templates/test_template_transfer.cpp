// Template, Export and Import in the main window: the .xlt file of the page shown, the element
// a template names put back in its place, the dialogs they share with Open and Save As, and
// what a bad template or a failed write leaves.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QTest>

#include "document/skin_document.h"
#include "document/skin_fixture.h"
#include "shell/shell_fixture.h"
#include "support/file_size_limit.h"
#include "support/limited_child.h"

using namespace pavona;

namespace {

// Only ever set as the state's templates folder and compared with the folder the dialogs open in;
// every file the tests choose lives in the fixture's own folder, so nothing is written here.
const QString kTemplates = QStringLiteral("/nowhere/Templates/");
// Written as description, bar, pattern, in the same form as the Save As filter checked in
// exportStartsFromTheSaveAsFile.
const QString kTemplateFilter = QStringLiteral("Template File (*.xlt)|*.XLT");
// The element path of BUTTON1 below SCREENS, MAIN and BUTTONS, with its names joined by
// underscores in the same way that a template's first line names its element.
const std::string kButton = "SCREENS_MAIN_BUTTONS_BUTTON1";

// A skin of the main screen alone, in Latin-1 with tabs and CR LF, holding accented text.
const char kLatin1Skin[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<SKIN>\r\n\t<SCREENS>\r\n\t\t<MAIN>\r\n"
    "\t\t\t<WIDTH>80</WIDTH>\r\n\t\t\t<HEIGHT>48</HEIGHT>\r\n\t\t\t<BUTTONS>\r\n"
    "\t\t\t\t<BUTTON1>\r\n\t\t\t\t\t<X>10</X>\r\n\t\t\t\t\t<Y>10</Y>\r\n"
    "\t\t\t\t\t<WIDTH>20</WIDTH>\r\n\t\t\t\t\t<HEIGHT>20</HEIGHT>\r\n"
    "\t\t\t\t\t<FONTNAME>Caf\xe9</FONTNAME>\r\n\t\t\t\t\t<BLANK> </BLANK>\r\n"
    "\t\t\t\t</BUTTON1>\r\n\t\t\t</BUTTONS>\r\n\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n";
// The same on one line, in UTF-8.
const char kOneLineSkin[] =
    "<?xml version=\"1.0\"?><SKIN><SCREENS><MAIN><WIDTH>80</WIDTH><HEIGHT>48</HEIGHT>"
    "<BUTTONS><BUTTON1><X>10</X><Y>10</Y><WIDTH>20</WIDTH><HEIGHT>20</HEIGHT>"
    "<FONTNAME>Caf\xc3\xa9</FONTNAME></BUTTON1></BUTTONS></MAIN></SCREENS></SKIN>";

// The main screen of the fixture skin with its button moved to x.
QByteArray MainTemplate(const QByteArray& x) {
  // A template is the element path on its first line, then the element alone, with CR LF line
  // ends, two-space indentation and no XML declaration. The sizes of 10 match the fixture skin's
  // button, so only X differs from an export of the fixture.
  return "SCREENS_MAIN\r\n<MAIN>\r\n  <WIDTH>80</WIDTH>\r\n  <HEIGHT>48</HEIGHT>\r\n"
         "  <BUTTONS>\r\n    <BUTTON1>\r\n      <X>" +
         x +
         "</X>\r\n      <Y>10</Y>\r\n      <WIDTH>10</WIDTH>\r\n      <HEIGHT>10</HEIGHT>\r\n"
         "    </BUTTON1>\r\n  </BUTTONS>\r\n</MAIN>\r\n";
}

// The answer must be queued before the trigger, because the scripted prompts answer the dialog
// that the action opens. An empty file queues a cancel instead of a choice.
void Export(Editor& editor, const QString& file) {
  file.isEmpty() ? editor.prompts.cancelDialog() : editor.prompts.chooseFile(file);
  editor.c().exportTemplateAction->trigger();
}

// Import takes its answer the same way as Export, so a test can cancel the Open dialog by passing
// an empty file.
void Import(Editor& editor, const QString& file) {
  file.isEmpty() ? editor.prompts.cancelDialog() : editor.prompts.chooseFile(file);
  editor.c().importTemplateAction->trigger();
}

// On failure, prints every message the editor showed, one per line, so the failing test names its
// cause.
#define QVERIFY_NO_MESSAGES(editor) \
  QVERIFY2((editor).prompts.messages.isEmpty(), qPrintable((editor).prompts.messages.join('\n')))

}  // namespace

class TemplateTransferTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void exportOfTheMainScreen();
  void exportThenImportSavesTheSameBytes_data();
  void exportThenImportSavesTheSameBytes();
  void importIntoASkinLackingTheElement();
  void importReplacesTheNamedElementAndRebuildsTheShownPage_data();
  void importReplacesTheNamedElementAndRebuildsTheShownPage();
  void dialogState_data();
  void dialogState();
  void exportStartsFromTheSaveAsFile();
  void badTemplateLeavesTheDocumentAsItWas_data();
  void badTemplateLeavesTheDocumentAsItWas();
  void hostileTemplateLeavesTheDocumentAsItWas_data();
  void hostileTemplateLeavesTheDocumentAsItWas();
  void failedExportKeepsTheOldTemplate();
  void latin1TextThroughExportAndImport();
  void utf8TemplateIntoALatin1Skin();
  void withoutASkin_data();
  void withoutASkin();

 private:
  // Holds skin.xml and the two pictures it needs; init rebuilds it before each test function.
  std::unique_ptr<CatalogSkinFixture> skin_;
  // A separate folder holding only .xlt files, so the folder listing in
  // failedExportKeepsTheOldTemplate sees nothing but templates.
  std::unique_ptr<CatalogSkinFixture> templates_;
};

// QTest runs this before each test function, so no test sees a skin or template that an earlier
// one changed.
void TemplateTransferTest::init() {
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addPicture("Screens/main_off.png");
  skin_->addPicture("Screens/radio_off.png");
  skin_->writeSkinXml();
  templates_ = std::make_unique<CatalogSkinFixture>();
}

void TemplateTransferTest::exportOfTheMainScreen() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const std::string before = Markup(editor.state().document);

  Export(editor, templates_->file("main.xlt"));
  QVERIFY_NO_MESSAGES(editor);
  const QByteArray bytes = templates_->readText("main.xlt");
  const QList<QByteArray> lines = bytes.split('\n');
  QCOMPARE(lines.value(0), QByteArray("SCREENS_MAIN\r"));
  QCOMPARE(lines.value(1), QByteArray("<MAIN>\r"));
  QCOMPARE(lines.value(2), QByteArray("  <WIDTH>80</WIDTH>\r"));  // the skin's two spaces
  // Equal counts mean that every LF follows a CR, so no line in the template ends with a bare LF.
  QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
  QVERIFY(bytes.endsWith("</MAIN>\r\n"));
  QVERIFY(!bytes.contains("<?xml"));
  // An export only reads the document; its markup must stay byte for byte what it was.
  QCOMPARE(Bytes(Markup(editor.state().document)), Bytes(before));
}

void TemplateTransferTest::exportThenImportSavesTheSameBytes_data() {
  // An empty cell keeps the skin that init wrote; the other rows overwrite it before the editor
  // opens.
  QTest::addColumn<QByteArray>("skinXml");  // empty: the fixture's skin
  QTest::newRow("utf-8, two spaces") << QByteArray();
  QTest::newRow("latin-1, tabs, cr lf") << QByteArray(kLatin1Skin);
  QTest::newRow("one line") << QByteArray(kOneLineSkin);
}

void TemplateTransferTest::exportThenImportSavesTheSameBytes() {
  QFETCH(QByteArray, skinXml);
  if (!skinXml.isEmpty())
    skin_->writeText("skin.xml", skinXml);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  // The page build adds the elements it looks up, so the unchanged skin is the one saved now.
  QVERIFY(editor.form.Save());
  const QByteArray unchanged = skin_->readText();

  Export(editor, templates_->file("main.xlt"));
  // Moving the button to 99 gives the import something to undo; if the element were not replaced,
  // the saved skin would hold 99 and differ.
  WriteValue(ResolveElementPath(editor.state().document, kButton), "X", "99");
  Import(editor, templates_->file("main.xlt"));
  QVERIFY(editor.form.Save());
  QVERIFY_NO_MESSAGES(editor);
  // The same bytes after the round trip mean that each skin keeps its own encoding, indentation
  // and line ends: Latin-1 with tabs and CR LF in one row, no whitespace at all in the other.
  QCOMPARE(skin_->readText(), unchanged);
}

void TemplateTransferTest::importIntoASkinLackingTheElement() {
  skin_->writeText("skin.xml", kOneLineSkin);
  const QString file = templates_->writeText(
      "okbox.xlt", "DIALOGS_OKBOX\r\n<OKBOX>\r\n  <WIDTH>300</WIDTH>\r\n</OKBOX>\r\n");
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  std::string expected = Markup(editor.state().document);
  // The missing DIALOGS parent is made as the last child of SKIN, with OKBOX inside it. In this
  // one-line skin, the template's line breaks and indentation do not appear in the markup.
  expected.insert(expected.rfind("</SKIN>"),
                  "<DIALOGS><OKBOX><WIDTH>300</WIDTH></OKBOX></DIALOGS>");

  Import(editor, file);
  QVERIFY_NO_MESSAGES(editor);
  QCOMPARE(Bytes(Markup(editor.state().document)), Bytes(expected));
}

void TemplateTransferTest::importReplacesTheNamedElementAndRebuildsTheShownPage_data() {
  QTest::addColumn<QString>("shown");
  QTest::newRow("the page shown") << "Screen_0";
  QTest::newRow("another page") << "Screen_1";
}

void TemplateTransferTest::importReplacesTheNamedElementAndRebuildsTheShownPage() {
  QFETCH(QString, shown);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  editor.click(shown);
  // The ids of the objects on the canvas before the import; a rebuild replaces them all, so none
  // may be found afterwards.
  std::vector<std::uint64_t> oldObjects;
  for (const OverlayObject* object : state.canvas.CanvasOwned())
    oldObjects.push_back(object->id());
  QVERIFY(!oldObjects.empty());
  const QRect mainButton(10, 10, 10, 10);

  Import(editor, templates_->writeText("main.xlt", MainTemplate("42")));
  QVERIFY_NO_MESSAGES(editor);
  QCOMPARE(Value(state, kButton, "X"), std::string("42"));
  // In the same place among its siblings.
  QCOMPARE(QString::fromUtf8(state.document.WorkingRoot().child("SCREENS").first_child().name()),
           QStringLiteral("MAIN"));

  // Whichever page was shown is rebuilt and stays shown; an import does not switch to the page of
  // the replaced element.
  QCOMPARE(state.pageKey, shown);
  for (std::uint64_t id : oldObjects)
    QVERIFY(!state.canvas.FindById(id));
  QVERIFY(!state.canvas.CanvasOwned().empty());
  const OverlayObject* button = ObjectFor(state, QString::fromStdString(kButton));
  // Only the MAIN page has the button's object, and its left edge of 42 comes from the X in the
  // template.
  QCOMPARE(button != nullptr, shown == "Screen_0");
  if (button)
    QCOMPARE(button->bounds.left(), 42);
  QVERIFY(state.canvas.selected() != nullptr);  // what the build left
  QVERIFY(!editor.c().objectFontBox->isEnabled());
}

// Export works on the Save As dialog's settings and Import on Open's. Cancelling with nothing
// remembered leaves the templates folder behind. An import that is cancelled also clears the
// remembered file, while a chosen import restores both settings.
void TemplateTransferTest::dialogState_data() {
  QTest::addColumn<bool>("exporting");
  QTest::addColumn<QString>("fileBefore");
  QTest::addColumn<QString>("folderBefore");
  QTest::addColumn<bool>("choose");
  QTest::addColumn<QString>("fileShown");
  QTest::addColumn<QString>("fileAfter");
  QTest::addColumn<QString>("folderAfter");
  const QString file = QStringLiteral("/old/skin.xml");
  const QString folder = QStringLiteral("/old/");
  const QString none;
  QTest::newRow("export, nothing remembered")
      << true << none << none << true << none << none << none;
  QTest::newRow("export, remembered") << true << file << folder << true << file << file << folder;
  QTest::newRow("export cancelled, nothing remembered")
      << true << none << none << false << none << none << kTemplates;
  QTest::newRow("export cancelled, remembered")
      << true << file << folder << false << file << file << folder;
  QTest::newRow("import, nothing remembered")
      << false << none << none << true << none << none << none;
  QTest::newRow("import, remembered") << false << file << folder << true << none << file << folder;
  QTest::newRow("import cancelled, nothing remembered")
      << false << none << none << false << none << none << kTemplates;
  QTest::newRow("import cancelled, remembered")
      << false << file << folder << false << none << none << kTemplates;
}

void TemplateTransferTest::dialogState() {
  QFETCH(bool, exporting);
  QFETCH(QString, fileBefore);
  QFETCH(QString, folderBefore);
  QFETCH(bool, choose);
  QFETCH(QString, fileShown);
  QFETCH(QString, fileAfter);
  QFETCH(QString, folderAfter);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  state.templatesFolder = kTemplates.toStdString();
  // A reference to the settings that the command shares, so the checks at the end see what it left
  // in them.
  FileDialogSettings& dialog = exporting ? editor.form.saveDialog() : editor.form.openDialog();
  dialog.fileName = fileBefore;
  dialog.initialFolder = folderBefore;
  const QString chosen = templates_->file("main.xlt");
  // Only an import needs an existing template; for an export the file starts absent, so an empty
  // read shows that nothing was written.
  if (!exporting)
    templates_->writeText("main.xlt", MainTemplate("42"));
  const QByteArray templateBefore = templates_->readText("main.xlt");
  const std::string documentBefore = Markup(state.document);

  exporting ? Export(editor, choose ? chosen : QString())
            : Import(editor, choose ? chosen : QString());
  QVERIFY_NO_MESSAGES(editor);
  const FileDialogSettings shown = editor.prompts.dialogsShown.back();
  QCOMPARE(shown.fileName, fileShown);
  // Each template dialog opens in the templates folder, whatever folder the shared settings
  // remembered.
  QCOMPARE(shown.initialFolder, kTemplates);
  QCOMPARE(shown.filter, kTemplateFilter);
  QCOMPARE(shown.defaultExtension, QStringLiteral(".xlt"));
  QCOMPARE(dialog.fileName, fileAfter);
  QCOMPARE(dialog.initialFolder, folderAfter);

  // What the command did: a template written, an element replaced, or nothing.
  QCOMPARE(templates_->readText("main.xlt").isEmpty(), exporting && !choose);
  if (!exporting)
    QCOMPARE(templates_->readText("main.xlt"), templateBefore);
  // The fixture's X is 10; it becomes 42 only when an import ran with a file chosen.
  QCOMPARE(Value(state, kButton, "X"), std::string(!exporting && choose ? "42" : "10"));
  if (exporting || !choose)
    QCOMPARE(Bytes(Markup(state.document)), Bytes(documentBefore));
}

void TemplateTransferTest::exportStartsFromTheSaveAsFile() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const QString copy = templates_->file("copy.xml");
  // Answers are taken in order: first the file for Save As, then No to the question that follows
  // it.
  editor.prompts.chooseFile(copy);
  editor.prompts.answerNo();  // no copy of the skin's pictures into the new folder
  editor.form.SaveAs();

  Export(editor, templates_->file("main.xlt"));
  QCOMPARE(editor.prompts.dialogsShown.back().fileName, copy);
  // Queued for the Save As call below, whose dialog is cancelled so that only the settings it
  // shows are checked.
  editor.prompts.cancelDialog();
  editor.form.SaveAs();
  const FileDialogSettings saveAs = editor.prompts.dialogsShown.back();
  QCOMPARE(saveAs.fileName, copy);
  // Save As shows the copy made before the export, with its own filter, so the export left the
  // shared settings as it found them.
  QCOMPARE(saveAs.filter, QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*"));
  QVERIFY_NO_MESSAGES(editor);
}

void TemplateTransferTest::badTemplateLeavesTheDocumentAsItWas_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  QTest::newRow("empty") << QByteArray() << "The file is empty";
  // The double underscore leaves an empty name between two parts of the path.
  QTest::newRow("empty name in the path") << QByteArray("DIALOGS_NEW__PAGE\r\n<PAGE/>\r\n")
                                          << "Line 1 \"DIALOGS_NEW__PAGE\" is no element path";
  QTest::newRow("not well-formed") << QByteArray("DIALOGS_NEW\r\n<NEW>\r\n  <X>1</Y>\r\n</NEW>\r\n")
                                   << "Start-end tags mismatch at line 3";
  QTest::newRow("no element") << QByteArray("DIALOGS_NEW\r\n")
                              << "No document element found at line 2";
  // A template may hold only one element; the second one is reported with its line.
  QTest::newRow("two elements") << QByteArray("SCREENS_MAIN\r\n<MAIN/>\r\n<RADIO/>\r\n")
                                << "A second element <RADIO> at line 3";
}

void TemplateTransferTest::badTemplateLeavesTheDocumentAsItWas() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  const std::string before = Markup(state.document);
  const OverlayObject* shownButton = ObjectFor(state, QString::fromStdString(kButton));
  QVERIFY(shownButton);
  // The id of the shown button's object; a rebuild would replace it, so finding it afterwards
  // shows that the page was left alone.
  const std::uint64_t shownId = shownButton->id();

  const QString file = templates_->writeText("bad.xlt", bytes);
  Import(editor, file);
  QCOMPARE(editor.prompts.messages,
           QStringList{"Error reading template \"" + file + "\": " + reason});
  QCOMPARE(Bytes(Markup(state.document)), Bytes(before));
  QVERIFY(state.canvas.FindById(shownId));  // the page was not rebuilt
  // The file was read: the open dialog has its own file back.
  QCOMPARE(editor.form.openDialog().fileName, skin_->file("skin.xml"));
}

// Each import runs in a child that may take 256 MB more than the test: a template that would
// take gigabytes fails there at once, and waiting on a pipe ends the child.
void TemplateTransferTest::hostileTemplateLeavesTheDocumentAsItWas_data() {
  QTest::addColumn<QString>("kind");  // "bytes": written from bytes; "sized": of size zeros
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<qint64>("size");
  QTest::addColumn<QString>("message");  // %1: the file
  const QString reading("Error reading template \"%1\": ");
  // 30,000 characters against a limit of 4,096 for an element path.
  QTest::newRow("path of 30,000 characters")
      << "bytes" << QByteArray(30000, 'A') + "\r\n<NEW/>\r\n"
      << qint64{0}
      << reading +
             "Line 1 is a path of 30000 characters, more than the 4096 an element path may have";
  // 100,000 nested A elements against a limit of 1,000 levels.
  QTest::newRow("100,000 levels below the page")
      << "bytes"
      << "DIALOGS_NEW\r\n<NEW>" + QByteArray("<A>").repeated(100000) +
             QByteArray("</A>").repeated(100000) + "</NEW>\r\n"
      << qint64{0}
      << reading + "The element <A> at line 2 lies more than 1000 levels below the page";
  // 1,999,999 self-closing tags plus the start and end tags of NEW make 2,000,001, one more than
  // the limit.
  QTest::newRow("2,000,001 tags") << "bytes"
                                  << "DIALOGS_NEW\r\n<NEW>" + QByteArray("<A/>").repeated(1999999) +
                                         "</NEW>\r\n"
                                  << qint64{0}
                                  << reading +
                                         "It holds more than the 2000000 tags a template may hold";
  QTest::newRow("named pipe") << "pipe" << QByteArray() << qint64{0}
                              << "Cannot open file \"%1\". It is a named pipe (FIFO), not a file";
  const QString larger(
      "Cannot open file \"%1\". It is %2 MB, more than the 16 MB a template may be");
  // 16 << 20 plus 1 is 16,777,217 bytes, which the message shows as 17 MB. The %1 argument keeps
  // the placeholder for the file that the comparison below fills in.
  QTest::newRow("a byte over 16 MB")
      << "sized" << QByteArray() << (qint64{16} << 20) + 1 << larger.arg("%1", "17");
  // 2 << 30 is 2,147,483,648 bytes, which is 2,048 MB.
  QTest::newRow("2 GB") << "sized" << QByteArray() << (qint64{2} << 30) << larger.arg("%1", "2048");
}

void TemplateTransferTest::hostileTemplateLeavesTheDocumentAsItWas() {
  QFETCH(QString, kind);
  QFETCH(QByteArray, bytes);
  QFETCH(qint64, size);
  QFETCH(QString, message);
  const QString file = templates_->writeText("hostile.xlt", bytes);
  const std::string name = file.toStdString();
  // The written file is swapped for a FIFO, which an open for reading would wait on.
  if (kind == "pipe")
    QVERIFY(QFile::remove(file) && ::mkfifo(name.c_str(), 0600) == 0);
  if (kind == "sized")
    QVERIFY(::truncate(name.c_str(), size) == 0);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  const std::string before = Markup(state.document);
  // Whether the history sits at the saved state is checked too, so an import that left a step in
  // the history but the same markup still counts as a change.
  const bool savedBefore = state.history.AtSavedState();

  // 256 << 20 is 268,435,456 bytes. The child returns the messages, with "|changed" appended when
  // the document or history moved, so one string comparison covers both.
  const std::string outcome = RunInLimitedChild(256 << 20, [&] {
    Import(editor, file);
    const bool unchanged =
        Markup(state.document) == before && state.history.AtSavedState() == savedBefore;
    return editor.prompts.messages.join('\n').toStdString() + (unchanged ? "" : "|changed");
  });
  QCOMPARE(QString::fromStdString(outcome), message.arg(file));
}

void TemplateTransferTest::failedExportKeepsTheOldTemplate() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const QByteArray old = MainTemplate("42");
  const QString file = templates_->writeText("main.xlt", old);
  {
    // The limit is half the old template's size, so the write fails partway, and it lasts only for
    // this block, so the reads and the second export below are not held by it.
    const FileSizeLimit full(static_cast<rlim_t>(old.size() / 2));
    Export(editor, file);
  }
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(file),
           qPrintable(editor.prompts.messages.front()));
  QCOMPARE(templates_->readText("main.xlt"), old);
  // The failed write left no other file beside the template in the folder.
  QCOMPARE(QDir(templates_->folder()).entryList(QDir::Files), QStringList{"main.xlt"});

  // Without the limit, the export succeeds: there is still only the earlier message, and the file
  // now holds the skin's X of 10 in place of 42.
  Export(editor, file);
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY(templates_->readText("main.xlt").contains("<X>10</X>"));
}

void TemplateTransferTest::latin1TextThroughExportAndImport() {
  skin_->writeText("skin.xml", kLatin1Skin);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();

  Export(editor, templates_->file("main.xlt"));
  const QByteArray bytes = templates_->readText("main.xlt");
  // The template keeps the skin's Latin-1 byte for é.
  QVERIFY2(bytes.contains("\t\t<FONTNAME>Caf\xe9</FONTNAME>\r\n"), bytes.constData());
  WriteValue(ResolveElementPath(state.document, kButton), "FONTNAME", "Cafe");

  Import(editor, templates_->file("main.xlt"));
  QVERIFY_NO_MESSAGES(editor);
  // The document holds the value as UTF-8, é as C3 A9, whichever encoding the file on disk used.
  QCOMPARE(Bytes(Value(state, kButton, "FONTNAME")), QByteArray("Caf\xc3\xa9"));
}

void TemplateTransferTest::utf8TemplateIntoALatin1Skin() {
  skin_->writeText("skin.xml", kLatin1Skin);
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  QByteArray utf8 = MainTemplate("10");
  // Adds to a template without an XML declaration a FONTNAME in UTF-8; saving must turn è into the
  // Latin-1 byte E8.
  utf8.replace("</BUTTON1>", "  <FONTNAME>Cr\xc3\xa8me</FONTNAME>\r\n    </BUTTON1>");

  Import(editor, templates_->writeText("main.xlt", utf8));
  QVERIFY(editor.form.Save());
  QVERIFY_NO_MESSAGES(editor);
  QCOMPARE(Bytes(Value(editor.state(), kButton, "FONTNAME")), QByteArray("Cr\xc3\xa8me"));
  QVERIFY(skin_->readText().contains("<FONTNAME>Cr\xe8me</FONTNAME>"));
}

void TemplateTransferTest::withoutASkin_data() {
  QTest::addColumn<bool>("exporting");
  QTest::addColumn<int>("dialogs");
  // With no document, Export reports before any dialog is shown; Import first shows its dialog and
  // reads the file.
  QTest::newRow("export") << true << 0;
  QTest::newRow("import, after the file is read") << false << 1;
}

void TemplateTransferTest::withoutASkin() {
  QFETCH(bool, exporting);
  QFETCH(int, dialogs);
  Editor editor;
  const QString file = templates_->writeText("main.xlt", MainTemplate("42"));
  if (exporting)
    editor.c().exportTemplateAction->trigger();
  else
    Import(editor, file);
  QCOMPARE(editor.prompts.messages, QStringList{"No active document"});
  QCOMPARE(editor.prompts.dialogsShown.size(), dialogs);
  // Neither command touched the template, so it keeps the bytes that were written.
  QCOMPARE(templates_->readText("main.xlt"), MainTemplate("42"));
}

QTEST_MAIN(TemplateTransferTest)
#include "test_template_transfer.moc"
