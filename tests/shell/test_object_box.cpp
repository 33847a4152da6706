// The Object Box in the window: the boxes build and remove kinds of objects on the page shown,
// and the menu follows a release over its picture.
#include <QTest>

#include "sample_skin_client/sample_skin.h"
#include "shell_fixture.h"

namespace pavona {

namespace {

QStringList NamesContaining(EditorState& state, const QString& part) {
  QStringList names;
  for (const OverlayObject* object : state.canvas.CanvasOwned())
    if (object->name.contains(part))
      names << object->name;
  return names;
}

}  // namespace

class ObjectBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(sampleDir.isValid());
    sampleSkin = WriteSampleSkin(sampleDir.filePath("sample"));
    QVERIFY(!sampleSkin.isEmpty());
  }

  void menuAndIconsBoxesBuildAndRemoveOnTheMainScreen() {
    Editor editor;
    editor.open(sampleSkin);
    QVERIFY(NamesContaining(editor.state(), "MENU").isEmpty());

    editor.c().menuCheck->click();
    OverlayObject* menu = editor.state().canvas.FindCanvasOwned("MENU_0");
    QVERIFY(menu);
    QCOMPARE(menu->owned().size(), std::size_t{6});
    editor.c().iconsCheck->click();
    QCOMPARE(NamesContaining(editor.state(), "Icon_").size(), 6);
    QCOMPARE(NamesContaining(editor.state(), "Phone_").size(), 3);

    editor.c().menuCheck->click();
    editor.c().iconsCheck->click();
    QVERIFY(NamesContaining(editor.state(), "MENU").isEmpty());
    QVERIFY(NamesContaining(editor.state(), "Icon_").isEmpty());
    QVERIFY(NamesContaining(editor.state(), "Phone_").isEmpty());
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  void buttonsBoxRemovesAndRebuildsScreenObjects() {
    Editor editor;
    editor.open(sampleSkin);
    const int shapes = NamesContaining(editor.state(), "Screen_").size();
    QVERIFY(shapes > 0);
    editor.c().buttonsCheck->click();
    QVERIFY(NamesContaining(editor.state(), "Screen_").isEmpty());
    editor.c().buttonsCheck->click();
    QCOMPARE(NamesContaining(editor.state(), "Screen_").size(), shapes);
  }

  void releaseOverTheMenuPictureRebuildsTheMenu() {
    Editor editor;
    editor.open(sampleSkin);
    editor.c().menuCheck->click();
    OverlayObject* menu = editor.state().canvas.FindCanvasOwned("MENU_0");
    QVERIFY(menu);
    // A point of the picture that no menu button covers.
    QPoint spot = menu->bounds.topLeft() + QPoint(1, 1);
    QCOMPARE(editor.state().canvas.TopmostAt(spot), menu);
    const auto oldId = menu->id();

    QTest::mousePress(editor.c().pageArea, Qt::LeftButton, {}, spot);
    QTest::mouseRelease(editor.c().pageArea, Qt::LeftButton, {}, spot);

    QVERIFY(!editor.state().canvas.FindById(oldId));
    OverlayObject* rebuilt = editor.state().canvas.FindCanvasOwned("MENU_0");
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->owned().size(), std::size_t{6});
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // Opening resets the boxes, which runs their handlers; the paths of the previous skin's page
  // must not create elements in the newly opened document.
  void openingAnotherSkinGivesTheSameDocumentAsOpeningItAlone() {
    CatalogSkinFixture small;
    small.addCatalogPictures();
    const QString smallSkin = small.writeSkinXml();
    const auto savedAfterOpen = [&](Editor& editor) {
      editor.open(smallSkin);
      editor.prompts.chooseFile(small.file("saved.xml"));
      editor.form.SaveAs();
      return small.readText("saved.xml");
    };

    Editor alone;
    const QByteArray expected = savedAfterOpen(alone);

    Editor editor;
    editor.open(sampleSkin);
    editor.click("Dialog_17");
    editor.c().buttonsCheck->click();  // off: the open turns it on again
    QCOMPARE(savedAfterOpen(editor), expected);
    QVERIFY(editor.prompts.messages.isEmpty());
  }

 private:
  QTemporaryDir sampleDir;
  QString sampleSkin;
};

}  // namespace pavona

QTEST_MAIN(pavona::ObjectBoxTest)
#include "test_object_box.moc"
