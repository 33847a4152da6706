// The skin named when the editor starts: it opens as File, Open opens it; a path that is no
// skin is told in a message box and the editor stays open with nothing loaded.
#include <QTest>

#include "shell/widgets/startup_skin.h"
#include "shell_fixture.h"

using namespace pavona;

class StartupSkinTest : public QObject {
  Q_OBJECT
 private slots:
  void skinOpensIgnoringLetterCase();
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

void StartupSkinTest::pathThatIsNoSkinLeavesTheEditorEmpty_data() {
  QTest::addColumn<QString>("given");         // relative to the fixture's folder
  QTest::addColumn<QByteArray>("skinXml");    // written as skin.xml when not empty
  QTest::addColumn<QString>("messageStart");  // %1: the given file's full name
  const QByteArray skin("<SKIN><SCREENS/></SKIN>");
  const QString readError = QStringLiteral("Error reading \"%1\": ");
  QTest::newRow("missing file") << "skins/skin.xml" << QByteArray()
                                << "\"%1\" does not exist; the editor starts without a skin.";
  QTest::newRow("folder")
      << "Screens" << skin
      << "\"%1\" is a folder; give the skin.xml in it. The editor starts without a skin.";
  QTest::newRow("picture") << "Screens/main_off.png" << skin << readError;
  QTest::newRow("malformed xml") << "skin.xml" << QByteArray("<SKIN><SCREENS></SKIN>") << readError;
}

void StartupSkinTest::pathThatIsNoSkinLeavesTheEditorEmpty() {
  QFETCH(QString, given);
  QFETCH(QByteArray, skinXml);
  QFETCH(QString, messageStart);
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  if (!skinXml.isEmpty())
    skin.writeText(QStringLiteral("skin.xml"), skinXml);
  Editor editor;
  const QString caption = editor.form.windowTitle();
  const std::string stockSkinFile = editor.state().skinFileName;

  QVERIFY(!OpenStartupSkin(editor.form, editor.prompts, skin.file(given)));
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
