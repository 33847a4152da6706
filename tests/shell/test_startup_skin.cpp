// The skin named when the editor starts: it opens as File, Open opens it, also when it was
// read ahead while the window was made; a path that is no skin is told in a message box and
// the editor stays open with nothing loaded.
#include <QDateTime>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "shell/recovery_file.h"
#include "shell/skin_read_ahead.h"
#include "shell/widgets/startup_skin.h"
#include "shell_fixture.h"

using namespace pavona;

class StartupSkinTest : public QObject {
  Q_OBJECT
 private slots:
  void skinOpensIgnoringLetterCase();
  void readAheadOpensWhatTheFilesHoldAtTheOpen_data();
  void readAheadOpensWhatTheFilesHoldAtTheOpen();
  void pathThatIsNoSkinLeavesTheEditorEmpty_data();
  void pathThatIsNoSkinLeavesTheEditorEmpty();
};

void StartupSkinTest::skinOpensIgnoringLetterCase() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  const QString skinFile = skin.writeSkinXml();
  Editor editor;
  QVERIFY(OpenStartupSkin(editor.form, editor.prompts, skin.file(QStringLiteral("SKIN.XML"))));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());
  QVERIFY(editor.state().document.IsLoaded());
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
  QVERIFY(editor.c().pageTabs->isEnabled());
}

// What was read ahead stands for the files only while they still hold it: a skin file written
// since (also one that could not be read then), or a question (about a recovered copy) that
// may be answered much later, has them read again. Either way the open ends as File, Open's
// would, and the file's state it remembers is what it shows, so that saving asks nothing.
void StartupSkinTest::readAheadOpensWhatTheFilesHoldAtTheOpen_data() {
  // Each row is named by what happens between the read and the open.
  QTest::addColumn<QString>("expectedX");    // the button's X as shown
  QTest::addColumn<QColor>("expectedPage");  // the first page's colour as shown
  QTest::newRow("nothing") << "10" << kOffColour;
  QTest::newRow("skin written") << "147" << kOffColour;
  QTest::newRow("skin written after a failed read") << "10" << kOffColour;
  QTest::newRow("recovery declined") << "10" << kDownColour;
}

void StartupSkinTest::readAheadOpensWhatTheFilesHoldAtTheOpen() {
  const QLatin1String since(QTest::currentDataTag());
  QFETCH(QString, expectedX);
  QFETCH(QColor, expectedPage);
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  const QString skinFile = skin.writeSkinXmlShownAsIs();
  const QByteArray skinXml = skin.readText();
  Editor editor;  // before the recovery file's name is asked: it sets the test folders
  const QString recoveryFile = RecoveryFileFor(skinFile);
  const QString declinedFile = DeclinedRecoveryFileFor(skinFile);
  QFile::remove(recoveryFile);
  QFile::remove(declinedFile);
  const bool declineRecovery = since == QLatin1String("recovery declined");
  if (declineRecovery) {
    Recovery recovery;
    recovery.skinFile = skinFile;
    recovery.written = QDateTime::currentDateTimeUtc();
    recovery.bytes = skinXml.toStdString();
    QCOMPARE(WriteRecovery(recoveryFile, recovery), QString());
    editor.prompts.answerNo();
  }
  const bool failedRead = since == QLatin1String("skin written after a failed read");
  if (failedRead)
    QVERIFY(QFile::remove(skinFile));

  auto ahead = std::make_unique<SkinReadAhead>(skinFile.toStdString());
  QCOMPARE(ahead->StillCurrent(), !failedRead);
  QThreadPool::globalInstance()->waitForDone();  // the first page's picture is read too
  if (since == QLatin1String("skin written"))
    skin.writeText(QStringLiteral("skin.xml"),
                   QByteArray(skinXml).replace("<X>10</X>", "<X>147</X>"));
  if (failedRead)
    skin.writeText(QStringLiteral("skin.xml"), skinXml);
  if (declineRecovery)  // the picture changes while the question would be up
    skin.addPicture(QStringLiteral("Screens/main_off.png"), kDownColour);

  QVERIFY(OpenStartupSkin(editor.form, editor.prompts, skinFile, std::move(ahead)));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(editor.prompts.questions.size(), declineRecovery ? 1 : 0);
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(Value(editor.state(), "SCREENS_MAIN_BUTTONS_BUTTON1", "X"), expectedX.toStdString());
  QCOMPARE(ColourOf(editor.state().pagePicture), expectedPage);
  QVERIFY(!editor.form.isWindowModified());
  QCOMPARE(editor.state().document.SavedBytes(), skin.readText().toStdString());

  QVERIFY(editor.form.Save());
  QCOMPARE(editor.prompts.questions.size(), declineRecovery ? 1 : 0);
  editor.waitForStrips();
  QFile::remove(declinedFile);
}

void StartupSkinTest::pathThatIsNoSkinLeavesTheEditorEmpty_data() {
  QTest::addColumn<QString>("given");         // relative to the fixture's folder
  QTest::addColumn<QByteArray>("skinXml");    // written as skin.xml when not empty
  QTest::addColumn<QString>("messageStart");  // %1: the given file's full name
  QTest::addColumn<bool>("readAhead");        // the file was read ahead, as at start-up
  const QByteArray skin("<SKIN><SCREENS/></SKIN>");
  const QString readError = QStringLiteral("Error reading \"%1\": ");
  for (const bool readAhead : {false, true}) {
    const char* const suffix = readAhead ? ", read ahead" : "";
    QTest::addRow("missing file%s", suffix)
        << "skins/skin.xml" << QByteArray()
        << "\"%1\" does not exist; the editor starts without a skin." << readAhead;
    QTest::addRow("folder%s", suffix)
        << "Screens" << skin
        << "\"%1\" is a folder; give the skin.xml in it. The editor starts without a skin."
        << readAhead;
    QTest::addRow("picture%s", suffix) << "Screens/main_off.png" << skin << readError << readAhead;
    QTest::addRow("malformed xml%s", suffix)
        << "skin.xml" << QByteArray("<SKIN><SCREENS></SKIN>") << readError << readAhead;
  }
}

void StartupSkinTest::pathThatIsNoSkinLeavesTheEditorEmpty() {
  QFETCH(QString, given);
  QFETCH(QByteArray, skinXml);
  QFETCH(QString, messageStart);
  QFETCH(bool, readAhead);
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  if (!skinXml.isEmpty())
    skin.writeText(QStringLiteral("skin.xml"), skinXml);
  Editor editor;
  const QString caption = editor.form.windowTitle();
  const std::string stockSkinFile = editor.state().skinFileName;

  std::unique_ptr<SkinReadAhead> ahead;
  if (readAhead)
    ahead = std::make_unique<SkinReadAhead>(skin.file(given).toStdString());
  QVERIFY(!OpenStartupSkin(editor.form, editor.prompts, skin.file(given), std::move(ahead)));
  QCOMPARE(editor.prompts.messages.size(), 1);
  const QString& message = editor.prompts.messages.front();
  QVERIFY2(message.startsWith(messageStart.arg(skin.file(given))), qPrintable(message));
  QCOMPARE(editor.form.windowTitle(), caption);
  QVERIFY(!editor.state().document.IsLoaded());
  QCOMPARE(editor.state().skinFileName, stockSkinFile);
  QVERIFY(editor.thumbnails(editor.c().screensTab).isEmpty());
  QVERIFY(!editor.c().pageTabs->isEnabled());
  QVERIFY(editor.c().startupLogo->isVisible());
}

QTEST_MAIN(StartupSkinTest)
#include "test_startup_skin.moc"
