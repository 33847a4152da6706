// The desktop's view of the editor: its windows belong to the installed menu entry and carry
// the program's icon.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>

#include "shell/desktop_identity.h"
#include "shell_fixture.h"

using namespace pavona;

class DesktopIdentityTest : public QObject {
  Q_OBJECT
 private slots:
  void iconHasTheInstalledSizes_data();
  void iconHasTheInstalledSizes();
  void windowsAndMessageBoxesCarryTheIcon();
};

void DesktopIdentityTest::iconHasTheInstalledSizes_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("menu") << 48;
  QTest::newRow("large") << 256;
}

void DesktopIdentityTest::iconHasTheInstalledSizes() {
  QFETCH(int, size);
  const QIcon icon = ProgramIcon();
  QVERIFY(icon.availableSizes().contains(QSize(size, size)));
  const QImage picture = icon.pixmap(size, size).toImage();
  QCOMPARE(picture.size(), QSize(size, size));
  // A drawing on a transparent ground: clear corners, an opaque middle.
  QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
  QCOMPARE(picture.pixelColor(size / 2, size / 2).alpha(), 255);
}

void DesktopIdentityTest::windowsAndMessageBoxesCarryTheIcon() {
  SetDesktopIdentity();
  // The name of the installed menu entry, without ".desktop".
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.pavona.Pavona"));
  const qint64 program = QGuiApplication::windowIcon().cacheKey();
  QCOMPARE(QGuiApplication::windowIcon().availableSizes(), ProgramIcon().availableSizes());
  Editor editor;
  QMessageBox box(&editor.form);
  QCOMPARE(editor.form.windowIcon().cacheKey(), program);
  QCOMPARE(box.windowIcon().cacheKey(), program);
}

QTEST_MAIN(DesktopIdentityTest)
#include "test_desktop_identity.moc"
