// pavona check: one skin per fault, checked through the command's exit code and output lines;
// the JSON form read back; a skin that cannot be opened; a skin folder left untouched.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "main/commands.h"
#include "main/tahoma_stand_ins.h"
#include "support/fault_skin.h"
#include "support/folder_state.h"

using namespace pavona;

namespace {

// Runs the check command in-process through RunSkinCommand and captures its output, its errors and
// its exit code, with the output also split into non-empty lines. Each data row writes a skin with
// WriteFaultSkin from the clean OK-box body with some text replaced and runs check on it. Every
// line before the last is matched against a pattern, the last against a summary rebuilt from the
// error and warning lines, and then the exit code is compared. Other slots read the JSON form
// back, feed a missing and a malformed file, run the built program with no display, and compare a
// read-only skin folder before and after.
struct CommandRun {
  int exitCode = -1;
  QStringList lines;  // the output's lines
  QString output;
  QString errors;
};

// The argument list starts with a program name, as main would pass it. The text streams buffer, so
// they are flushed before the strings are read; empty lines are dropped, so a trailing newline
// adds no line.
CommandRun Run(const QStringList& arguments) {
  CommandRun run;
  QTextStream out(&run.output);
  QTextStream err(&run.errors);
  run.exitCode = RunSkinCommand(QStringList{QStringLiteral("pavona")} + arguments, out, err);
  out.flush();
  err.flush();
  run.lines = run.output.split(u'\n', Qt::SkipEmptyParts);
  return run;
}

}  // namespace

class CheckCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreferTahomaStandIns(); }

  void reportsEachFault_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<FaultPicture>("picture");
    QTest::addColumn<QStringList>("extraArguments");
    QTest::addColumn<int>("exitCode");
    // Patterns of the lines before the summary; "FILE" stands for the skin file as given.
    QTest::addColumn<QStringList>("expected");

    // Every row edits this one body, and the line numbers in the patterns refer to the edited
    // text, so an element added before </OK> is reported at that new line.
    const QString clean = QString::fromLatin1(kCleanOkBox);
    // A clean skin prints only the summary and exits with 0.
    QTest::newRow("clean") << clean << FaultPicture::Readable << QStringList() << 0
                           << QStringList();
    QTest::newRow("not a whole number")
        << QString(clean).replace("<X>10</X>", "<X>abc</X>") << FaultPicture::Readable
        << QStringList() << 1
        << QStringList{
               R"(FILE:9: error: DIALOGS_OKBOX BUTTONS/OK/X: 'abc' is not a valid integer value)"};
    QTest::newRow("a fraction where a font size is read")
        << QString(clean).replace("</OK>", "<FONTSIZE>8.5</FONTSIZE>\n</OK>")
        << FaultPicture::Readable << QStringList() << 1
        << QStringList{
               R"(FILE:13: error: DIALOGS_OKBOX BUTTONS/OK/FONTSIZE: '8\.5' is not a valid integer value)"};
    QTest::newRow("not a colour")
        << QString(clean).replace("</OK>", "<FONTCOLOR>#12345G</FONTCOLOR>\n</OK>")
        << FaultPicture::Readable << QStringList() << 1
        << QStringList{
               R"(FILE:13: error: DIALOGS_OKBOX BUTTONS/OK/FONTCOLOR: Invalid Color string)"};
    QTest::newRow("not a truth value")
        << QString(clean).replace("</OK>", "<ENABLETEXT>maybe</ENABLETEXT>\n</OK>")
        << FaultPicture::Readable << QStringList() << 1
        << QStringList{
               R"(FILE:13: error: DIALOGS_OKBOX BUTTONS/OK/ENABLETEXT: 'maybe' is not a valid boolean value)"};
    // Three faults in one skin: both errors and the width warning are reported, matched by index
    // in the order listed here; the summary becomes '2 errors, 1 warning in 1 page' and the exit
    // code 1.
    QTest::newRow("every bad value, the build going on past them")
        << QString(clean)
               .replace("<X>10</X>", "<X>abc</X>")
               .replace("</OK>", "<FONTCOLOR>red</FONTCOLOR>\n</OK>")
               .replace("<WIDTH>80</WIDTH>", "<WIDTH>6</WIDTH>")
        << FaultPicture::Readable << QStringList() << 1
        << QStringList{
               R"(FILE:9: error: DIALOGS_OKBOX BUTTONS/OK/X: 'abc' is not a valid integer value)",
               R"(FILE:13: error: DIALOGS_OKBOX BUTTONS/OK/FONTCOLOR: Invalid Color string)",
               R"(FILE:8: warning: DIALOGS_OKBOX BUTTONS/OK: The text 'OK' is \d+ pixels wide, wider than its button OK \(6 pixels\))"};
    // An ICONX on the button leads to an icon picture the skin folder does not hold, reported as
    // an error at the button's line.
    QTest::newRow("missing icon picture")
        << QString(clean).replace("</OK>", "<ICONX>20</ICONX>\n</OK>") << FaultPicture::Readable
        << QStringList() << 1
        << QStringList{
               R"(FILE:8: error: DIALOGS_OKBOX BUTTONS/OK: Cannot open file ".*/icons/media\.png"\. .+)"};
    QTest::newRow("unreadable page picture")
        << clean << FaultPicture::Unreadable << QStringList() << 1
        << QStringList{
               R"(FILE:4: error: DIALOGS_OKBOX: Cannot open file ".*/Dialogs/okbox_off\.png"\. .+)"};
    // A page size that disagrees with its picture is only a warning: the check states the
    // correction it would make and still exits with 0.
    QTest::newRow("picture size differs from the page's")
        << QString(clean).replace("<WIDTH>200</WIDTH>", "<WIDTH>240</WIDTH>")
        << FaultPicture::Readable << QStringList() << 0
        << QStringList{
               R"(FILE:5: warning: DIALOGS_OKBOX WIDTH: would correct '240' to '200': Image Width is out of sync with XML Would you like me to Fix the XML\?)"};
    // --werror turns the same kind of warning into exit code 1 without changing the line.
    QTest::newRow("warnings fail with --werror")
        << QString(clean).replace("<HEIGHT>100</HEIGHT>", "<HEIGHT>90</HEIGHT>")
        << FaultPicture::Readable << QStringList{"--werror"} << 1
        << QStringList{
               R"(FILE:6: warning: DIALOGS_OKBOX HEIGHT: would correct '90' to '100': Image Height is out of sync with XML Would you like me to Fix the XML\?)"};
    QTest::newRow("object partly outside the picture")
        << QString(clean).replace("<X>10</X>", "<X>150</X>") << FaultPicture::Readable
        << QStringList() << 0
        << QStringList{
               R"(FILE:8: warning: DIALOGS_OKBOX BUTTONS/OK: The object OK \(X 150, Y 10, 80 x 30\) lies partly outside the page picture \(200 x 100\))"};
    // Partly outside is a warning, wholly outside an error: Y 300 puts the 30-pixel-high button
    // below the 100-pixel picture.
    QTest::newRow("object wholly outside the picture")
        << QString(clean).replace("<Y>10</Y>", "<Y>300</Y>") << FaultPicture::Readable
        << QStringList() << 1
        << QStringList{
               R"(FILE:8: error: DIALOGS_OKBOX BUTTONS/OK: The object OK \(X 10, Y 300, 80 x 30\) lies wholly outside the page picture \(200 x 100\))"};
    QTest::newRow("font this machine lacks")
        << QString(clean).replace("</OK>", "<FONTNAME>No Such Face</FONTNAME>\n</OK>")
        << FaultPicture::Readable << QStringList() << 0
        << QStringList{
               R"(FILE:13: warning: DIALOGS_OKBOX BUTTONS/OK/FONTNAME: The font 'No Such Face' is not installed on this machine; '.+' is used instead)"};
    QTest::newRow("two elements of one name")
        << QString(clean).replace("</BUTTONS>", "<OK>\n<X>100</X>\n</OK>\n</BUTTONS>")
        << FaultPicture::Readable << QStringList() << 0
        << QStringList{
               R"(FILE:14: warning: DIALOGS_OKBOX BUTTONS/OK: Another <OK> comes before this one in the same element; the editor reads only the first)"};
    // Without a page picture the report carries no line number and the summary counts 0 pages.
    QTest::newRow("no page picture")
        << clean << FaultPicture::Missing << QStringList() << 1
        << QStringList{
               R"(FILE: error: This skin offers no page: none of the page pictures is in its Screens or Dialogs folder\.)"};
    // The text's width in pixels depends on the fonts the machine has, so only \d+ is matched.
    QTest::newRow("text wider than its button")
        << QString(clean).replace("<WIDTH>80</WIDTH>", "<WIDTH>6</WIDTH>") << FaultPicture::Readable
        << QStringList() << 0
        << QStringList{
               R"(FILE:8: warning: DIALOGS_OKBOX BUTTONS/OK: The text 'OK' is \d+ pixels wide, wider than its button OK \(6 pixels\))"};
  }

  void reportsEachFault() {
    QFETCH(QString, body);
    QFETCH(FaultPicture, picture);
    QFETCH(QStringList, extraArguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // An empty path means the skin could not be written, which stops the row here.
    const QString skin = WriteFaultSkin(dir.filePath("skin"), body, picture);
    QVERIFY(!skin.isEmpty());

    const CommandRun run = Run(QStringList{"check", skin} + extraArguments);
    // Faults go to the output stream; the error stream stays empty for a skin that can be read.
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    // One line per expected pattern, plus the summary.
    QCOMPARE(run.lines.size(), expected.size() + 1);
    for (int n = 0; n < expected.size(); ++n) {
      // FILE becomes the escaped path, so dots in the temporary path match only dots, and each
      // pattern is anchored to the whole line.
      const QString pattern = expected[n].replace("FILE", QRegularExpression::escape(skin));
      QVERIFY2(QRegularExpression('^' + pattern + '$').match(run.lines[n]).hasMatch(),
               qPrintable(run.lines[n]));
    }
    // The counts come from the printed lines, so the summary is checked against what was actually
    // reported; the plural s is dropped only for exactly 1, as in '1 error, 0 warnings'.
    const int errors = static_cast<int>(run.lines.filter(": error: ").size());
    const int warnings = static_cast<int>(run.lines.filter(": warning: ").size());
    // A skin with no page picture is summed up over 0 pages.
    const QString pages = picture == FaultPicture::Missing ? "0 pages" : "1 page";
    QCOMPARE(run.lines.last(), QStringLiteral("%1 error%2, %3 warning%4 in %5")
                                   .arg(errors)
                                   .arg(errors == 1 ? "" : "s")
                                   .arg(warnings)
                                   .arg(warnings == 1 ? "" : "s")
                                   .arg(pages));
    QCOMPARE(run.exitCode, exitCode);
  }

  void jsonReadsBack() {
    QTemporaryDir dir;
    const QString body = QString::fromLatin1(kCleanOkBox)
                             .replace("<X>10</X>", "<X>abc</X>")
                             .replace("<WIDTH>200</WIDTH>", "<WIDTH>240</WIDTH>");
    const QString skin = WriteFaultSkin(dir.filePath("skin"), body);
    // The error is expected first among the problems even though its line, 9, comes after the
    // warning's line, 5.
    const CommandRun run = Run({"check", "--format", "json", skin});
    QCOMPARE(run.exitCode, 1);

    QJsonParseError error;
    const QJsonObject all = QJsonDocument::fromJson(run.output.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The file field repeats the path exactly as it was given on the command line.
    QCOMPARE(all["file"].toString(), skin);
    QCOMPARE(all["pages"].toInt(), 1);
    QCOMPARE(all["errors"].toInt(), 1);
    QCOMPARE(all["warnings"].toInt(), 1);
    const QJsonArray problems = all["problems"].toArray();
    QCOMPARE(problems.size(), 2);
    const QJsonObject bad = problems[0].toObject();
    QCOMPARE(bad["severity"].toString(), QStringLiteral("error"));
    QCOMPARE(bad["page"].toString(), QStringLiteral("DIALOGS_OKBOX"));
    QCOMPARE(bad["pageKey"].toString(), QStringLiteral("Dialog_0"));
    QCOMPARE(bad["element"].toString(), QStringLiteral("DIALOGS_OKBOX BUTTONS/OK/X"));
    QCOMPARE(bad["line"].toInt(), 9);
    QCOMPARE(bad["message"].toString(), QStringLiteral("'abc' is not a valid integer value"));
    const QJsonObject size = problems[1].toObject();
    QCOMPARE(size["severity"].toString(), QStringLiteral("warning"));
    QCOMPARE(size["line"].toInt(), 5);
  }

  void skinThatCannotBeOpened_data() {
    QTest::addColumn<QString>("content");  // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QString() << QStringLiteral("Cannot open file");
    // Mismatched tags make the file unreadable as XML, not a skin with faults.
    QTest::newRow("not XML") << QStringLiteral("<SKIN><DIALOGS></SKIN>")
                             << QStringLiteral("Error reading");
  }

  void skinThatCannotBeOpened() {
    QFETCH(QString, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString skin = dir.filePath("skin.xml");
    if (!content.isEmpty()) {
      QFile file(skin);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content.toUtf8());
    }
    const CommandRun run = Run({"check", skin});
    // A skin that cannot be read at all gives exit code 2, apart from the 1 for faults, with
    // nothing on the output and a message naming the file on the error stream.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.output.isEmpty());
    QVERIFY2(run.errors.startsWith("pavona: " + reason), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(skin), qPrintable(run.errors));
  }

  // The program chooses the offscreen platform itself: no display, no platform named.
  void programRunsWithoutDisplay() {
    QTemporaryDir dir;
    const QString skin = WriteFaultSkin(dir.filePath("skin"), QString::fromLatin1(kCleanOkBox));
    // The built program runs as a separate process with no display variables, unlike the
    // in-process Run used by the other slots.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PAVONA_PROGRAM), {"check", skin});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
             QStringLiteral("0 errors, 0 warnings in 1 page\n"));

    // The same QProcess and environment start the help request.
    program.start(QStringLiteral(PAVONA_PROGRAM), {"--help"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains("pavona check SKIN.xml") && help.contains("pavona render SKIN.xml"),
             qPrintable(help));
  }

  void leavesReadOnlySkinUntouched() {
    QTemporaryDir dir;
    // Every kind of correction and repair the check makes on its copy.
    const QString body = QString::fromLatin1(kCleanOkBox)
                             .replace("<X>10</X>", "<X>abc</X>")
                             .replace("<WIDTH>200</WIDTH>", "<WIDTH>240</WIDTH>")
                             .replace("</OK>", "<FONTSIZE>x</FONTSIZE>\n</OK>");
    const QString skin = WriteFaultSkin(dir.filePath("skin"), body);
    const QString folder = dir.filePath("skin");
    // The snapshot is taken after MakeReadOnly, so both runs are compared against the folder as
    // read-only.
    MakeReadOnly(folder);
    const QStringList before = FolderState(folder);

    // Both formats must report the faults with exit code 1 and leave the folder's state unchanged.
    QCOMPARE(Run({"check", skin}).exitCode, 1);
    QCOMPARE(Run({"check", "--format", "json", skin}).exitCode, 1);
    QCOMPARE(FolderState(folder), before);

    // Undoes MakeReadOnly before the temporary directory removes the folder.
    MakeWritable(folder);
  }
};

QTEST_MAIN(CheckCommandTest)
#include "test_check_command.moc"
