// Skin files are found ignoring letter case and with either folder separator.
#include <QDir>
#include <QTest>

#include "document/skin_files.h"
#include "skin_fixture.h"

using namespace pavona;

// All slots except prefersExactSpelling share folder_, which initTestCase fills once.
// prefersExactSpelling writes into a folder of its own, so its two same-named files cannot change
// the other lookups.
class SkinFilesTest : public QObject {
  Q_OBJECT

  SkinFolder folder_;

  // Builds the asked path and the expected path the same way, so whole paths can be compared.
  std::string under(const std::string& relative) const { return folder_.path(relative); }

 private slots:
  void initTestCase() {
    QDir root(QString::fromStdString(folder_.path("")));
    QVERIFY(root.mkpath("Screens"));
    QVERIFY(root.mkpath("phoneicons"));
    // The names mix letter cases, so an asked path in any other case has to be matched by a search
    // that ignores case.
    folder_.write("png", "Screens/Main_Off.PNG");
    folder_.write("png", "logo.png");
    folder_.write("png", "phoneicons/Battery4.png");
  }

  // The path asked for (below the skin folder) and the path found, or empty for none.
  void findsIgnoringCase_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "Screens/Main_Off.PNG"
                           << "Screens/Main_Off.PNG";
    QTest::newRow("windows separator") << "Screens\\main_off.png"
                                       << "Screens/Main_Off.PNG";
    QTest::newRow("Logo.Png") << "Logo.Png"
                              << "logo.png";
    QTest::newRow("folder") << "screens"
                            << "Screens";
    // A trailing separator is dropped, and the folder is returned in its on-disk spelling.
    QTest::newRow("folder with separator") << "SCREENS\\"
                                           << "Screens";
    // A doubled backslash still resolves as a single step.
    QTest::newRow("doubled separators") << "screens\\\\MAIN_OFF.png"
                                        << "Screens/Main_Off.PNG";
    QTest::newRow("nested") << "PHONEICONS/battery4.PNG"
                            << "phoneicons/Battery4.png";
    QTest::newRow("missing file") << "Screens\\radio_off.png"
                                  << "";
    QTest::newRow("missing folder") << "Dialogs\\okbox_off.png"
                                    << "";
    // A file cannot serve as a folder, so the lookup finds nothing.
    QTest::newRow("file as folder") << "logo.png\\x.png"
                                    << "";
  }
  void findsIgnoringCase() {
    QFETCH(QString, asked);
    QFETCH(QString, found);
    // FindSkinFile and SkinFileExists are checked on the same row, and an empty result means not
    // found.
    const std::string result = FindSkinFile(under(asked.toStdString()));
    QCOMPARE(QString::fromStdString(result),
             found.isEmpty() ? QString() : QString::fromStdString(under(found.toStdString())));
    QCOMPARE(SkinFileExists(under(asked.toStdString())), !found.isEmpty());
  }

  // Skins from Windows may carry both spellings; the exact one wins, otherwise the choice
  // does not depend on the order the folder lists its entries in.
  void prefersExactSpelling() {
    SkinFolder twins;
    twins.write("a", "ICON.png");
    twins.write("b", "icon.png");
    QCOMPARE(Bytes(FindSkinFile(twins.path("icon.png"))), Bytes(twins.path("icon.png")));
    QCOMPARE(Bytes(FindSkinFile(twins.path("ICON.png"))), Bytes(twins.path("ICON.png")));
    // Neither entry matches "Icon.PNG" exactly, and the upper-case file is expected.
    QCOMPARE(Bytes(FindSkinFile(twins.path("Icon.PNG"))), Bytes(twins.path("ICON.png")));
  }

  void relativePathsStayRelative() {
    const QString previous = QDir::currentPath();
    // The current folder is restored before the compare, so a failing QCOMPARE cannot leave it
    // changed for later slots.
    QVERIFY(QDir::setCurrent(QString::fromStdString(folder_.path(""))));
    const std::string found = FindSkinFile("screens\\MAIN_OFF.png");
    QVERIFY(QDir::setCurrent(previous));
    // The result stays relative but takes the spelling found on disk.
    QCOMPARE(Bytes(found), QByteArray("Screens/Main_Off.PNG"));
  }

  void emptyPathFindsNothing() { QCOMPARE(Bytes(FindSkinFile("")), QByteArray()); }
};

QTEST_MAIN(SkinFilesTest)
#include "test_skin_files.moc"
