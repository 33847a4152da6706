// The texts and folders the editor starts with.
#include <QTest>

#include "session/startup_values.h"

using namespace pavona;

// Each slot compares a start-up value with a fixed string, so changing a value means changing its
// expected text here.
class StartupValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void texts() {
    QCOMPARE(QString(kVersionText), QString("V0.55"));
    // The version appears again inside the caption, so a new kVersionText changes both expected
    // strings.
    QCOMPARE(QString::fromStdString(StartupCaption()), QString("Pavona Editor V0.55"));
    QCOMPARE(QString(kApplicationTitle), QString("Pavona"));
  }

  // The comparison is case-sensitive: the root keeps mixed case, while the skin folder and the
  // file are upper case after a lower-case drive letter.
  void stockFolders() {
    QCOMPARE(QString(kStockSkinsRootFolder),
             QString("C:\\Program Files\\Quillfeather\\Velmora\\Skins\\"));
    QCOMPARE(QString(kStockSkinFolder),
             QString("c:\\PROGRAM FILES\\QUILLFEATHER\\VELMORA\\SKINS\\ZELKOR WS DAY\\"));
    QCOMPARE(QString(kStockSkinFileName),
             QString("c:\\PROGRAM FILES\\QUILLFEATHER\\VELMORA\\SKINS\\ZELKOR WS DAY\\SKIN.XML"));
    // Not empty: closing before any open still offers to save.
    QVERIFY(*kStockSkinFileName);
  }

  void templatesFolder_data() {
    QTest::addColumn<QString>("currentDirectory");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/home/designer/skins"
                           << "/home/designer/skins/Templates/";
    // Exactly one separator comes before Templates/: "/home/designer/" gets no doubled slash, and
    // "/" gives "/Templates/".
    QTest::newRow("trailing separator") << "/home/designer/"
                                        << "/home/designer/Templates/";
    QTest::newRow("root") << "/"
                          << "/Templates/";
  }
  void templatesFolder() {
    QFETCH(QString, currentDirectory);
    QFETCH(QString, folder);
    QCOMPARE(QString::fromStdString(TemplatesFolderFor(currentDirectory.toStdString())), folder);
  }
};

QTEST_MAIN(StartupValuesTest)
#include "test_startup_values.moc"
