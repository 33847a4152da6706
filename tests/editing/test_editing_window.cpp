// Editing in the window as the user does it: real pointer and key events on the canvas and
// the fields of the sample skin, checked on the canvas, in the document and in the saved file.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <map>

#include "editing/canvas_damage.h"
#include "editing/field_handlers.h"
#include "overlay/object_names.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/shell_fixture.h"
#include "text/widgets/colour_panel.h"

namespace pavona {

namespace {

// Sends one pointer event to the canvas at a canvas position, with the left button held
// from the press to the release.
void Pointer(PageArea* panel, QEvent::Type type, const QPoint& at,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendLeftButtonEvent(panel, type, QPointF(at), modifiers);
}

// The first shape of the page whose label does not cover the given corner of it.
OverlayObject* ShapeWithFreeCorner(EditorState& state) {
  for (OverlayObject* object : state.canvas.CanvasOwned()) {
    if (object->kind() != ObjectKind::ButtonShape || object->bounds.width() < 30)
      continue;
    const QPoint corner = object->bounds.topLeft() + QPoint(3, 3);
    if (state.canvas.TopmostAt(corner) == object)
      return object;
  }
  return nullptr;
}

// Selects a shape with a press and a release on it; nullptr when the page has none to press.
OverlayObject* ClickFreeShape(Editor& editor) {
  OverlayObject* shape = ShapeWithFreeCorner(editor.state());
  if (!shape)
    return nullptr;
  const QPoint at = shape->bounds.topLeft() + QPoint(3, 3);
  Pointer(editor.c().pageArea, QEvent::MouseButtonPress, at);
  Pointer(editor.c().pageArea, QEvent::MouseButtonRelease, at);
  return shape;
}

// A point of the object that no other drawn object covers.
QPoint OnlyOver(const EditorState& state, const OverlayObject* object) {
  const QRect r = object->bounds.adjusted(1, 1, -1, -1);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      bool alone = true;
      for (const OverlayObject* other : state.canvas.StackingOrder())
        alone &= other == object || !other->visible || !other->bounds.contains(x, y);
      if (alone)
        return QPoint(x, y);
    }
  return QPoint(-1, -1);
}

// The sample skin written into its own folder, with one edit of its skin.xml's bytes: the
// first element called value after the first element called after has its text replaced by
// text (removed, tags and all, when text is null).
QString SampleSkinWith(const QTemporaryDir& dir, const QString& folder, const QByteArray& after,
                       const QByteArray& value, const QByteArray& text) {
  const QString skinFile = WriteSampleSkin(dir.filePath(folder));
  QFile file(skinFile);
  if (skinFile.isEmpty() || !file.open(QIODevice::ReadWrite))
    return QString();
  QByteArray bytes = file.readAll();
  const QByteArray open = "<" + value + ">";
  const QByteArray close = "</" + value + ">";
  const int start = bytes.indexOf(open, bytes.indexOf("<" + after + ">"));
  const int end = bytes.indexOf(close, start);
  if (start < 0 || end < 0)
    return QString();
  if (text.isNull())
    bytes.remove(start, end + close.size() - start);
  else
    bytes.replace(start + open.size(), end - start - open.size(), text);
  file.resize(0);
  file.seek(0);
  file.write(bytes);
  return skinFile;
}

// The first shape built for an element whose path ends in name.
OverlayObject* ShapeFor(EditorState& state, const QString& name) {
  for (OverlayObject* object : state.canvas.CanvasOwned())
    if (object->kind() == ObjectKind::ButtonShape && object->elementPath.endsWith(name))
      return object;
  return nullptr;
}

// The values of one element as the saved file holds them.
QStringList SavedValues(const QString& skinFile, const std::string& path) {
  SkinDocument saved;
  saved.Load(skinFile.toStdString());
  pugi::xml_node element = ResolveElementPath(saved, path);
  QStringList values;
  for (const char* name : {"X", "Y", "WIDTH", "HEIGHT"})
    values << QString::fromUtf8(element.child(name).text().get());
  return values;
}

QStringList BoundsTexts(const QRect& r) {
  return {QString::number(r.left()), QString::number(r.top()), QString::number(r.width()),
          QString::number(r.height())};
}

}  // namespace

class EditingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  // Drag, Shift-resize, arrows, a typed width: the canvas shows it, and the saved file holds
  // exactly the last step.
  void dragResizeNudgeTypeAndSave() {
    // This test saves: it works on a skin of its own.
    const QString skinFile = WriteSampleSkin(dir.filePath("saved"));
    QVERIFY(!skinFile.isEmpty());
    ActiveEditor editor;
    editor.open(skinFile);
    PageArea* panel = editor.c().pageArea;
    OverlayObject* shape = ShapeWithFreeCorner(editor.state());
    QVERIFY(shape);
    const QRect start = shape->bounds;
    const QPoint grab = start.topLeft() + QPoint(3, 3);

    Pointer(panel, QEvent::MouseButtonPress, grab);
    QCOMPARE(editor.state().canvas.selected(), shape);
    QCOMPARE(editor.c().objectPropertiesGroup->title(), shape->title + " Object Properties");
    Pointer(panel, QEvent::MouseMove, grab + QPoint(12, 7));
    Pointer(panel, QEvent::MouseMove, grab + QPoint(25, 9));
    QCOMPARE(shape->bounds.topLeft(), start.topLeft() + QPoint(25, 9));
    QCOMPARE(editor.c().leftField->text(), QString::number(start.left() + 25));

    // Shift: the pointer 40 right and 30 below the shape's corner gives its new size.
    const QPoint corner = shape->bounds.topLeft();
    Pointer(panel, QEvent::MouseMove, corner + QPoint(40, 30), Qt::ShiftModifier);
    QCOMPARE(shape->bounds.size(), QSize(40, 30));
    QCOMPARE(editor.form.cursor().shape(), Qt::SizeFDiagCursor);
    Pointer(panel, QEvent::MouseButtonRelease, corner + QPoint(40, 30));
    QVERIFY(!editor.state().dragActive);
    QCOMPARE(editor.form.cursor().shape(), Qt::ArrowCursor);

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Down);
    QCOMPARE(shape->bounds.topLeft(), corner + QPoint(10, 1));
    QVERIFY(editor.c().pageTabs->isEnabled());
    QVERIFY(editor.c().objectBoxGroup->isEnabled());

    editor.c().widthField->setFocus();
    editor.c().widthField->end(false);
    QTest::keyClick(editor.c().widthField, Qt::Key_Backspace);
    QTest::keyClick(editor.c().widthField, Qt::Key_Backspace);
    QTest::keyClicks(editor.c().widthField, "55");
    QCOMPARE(shape->bounds.width(), 55);
    QCOMPARE(editor.c().widthField->text(), QString("55"));
    // A digit typed in front is applied, and the caret goes to the end.
    editor.c().widthField->setCursorPosition(0);
    QTest::keyClick(editor.c().widthField, Qt::Key_1);
    QCOMPARE(shape->bounds.width(), 155);
    QCOMPARE(editor.c().widthField->cursorPosition(), 3);
    QVERIFY(editor.prompts.messages.isEmpty());

    // The page shows through the shape inverted.
    const QImage canvas = panel->render();
    const QPoint inside = OnlyOver(editor.state(), shape);
    QVERIFY(inside.x() >= 0);
    const QColor page =
        editor.state().pagePicture.pixelColor(inside - QPoint(0, PageArea::kPictureTop));
    const QColor shown = canvas.pixelColor(inside);
    QCOMPARE(shown, QColor(255 - page.red(), 255 - page.green(), 255 - page.blue()));

    const QStringList expected = BoundsTexts(shape->bounds);
    const std::string path = shape->elementPath.toStdString();
    QVERIFY(editor.form.Save());
    QCOMPARE(SavedValues(skinFile, path), expected);

    // Reopened, the button stands where it was left.
    Editor reopened;
    reopened.open(skinFile);
    OverlayObject* again = reopened.state().canvas.FindCanvasOwned(shape->name);
    QVERIFY(again);
    QCOMPARE(BoundsTexts(again->bounds), expected);
  }

  // A drag step damages only the old and new places of the shape and its label.
  void dragStepRepaintsOnlyWhatMoved() {
    ActiveEditor editor;
    editor.open(skinFile);
    PageArea* panel = editor.c().pageArea;
    OverlayObject* shape = ShapeWithFreeCorner(editor.state());
    QVERIFY(shape);
    const QPoint grab = shape->bounds.topLeft() + QPoint(3, 3);
    Pointer(panel, QEvent::MouseButtonPress, grab);
    const OverlayObject* label = shape->companion(kLabelSuffix);
    const QRegion before = QRegion(shape->bounds) + QRegion(label->bounds);
    const CanvasSnapshot snapshot(editor.state().canvas);
    Pointer(panel, QEvent::MouseMove, grab + QPoint(6, 4));
    const QRegion after = QRegion(shape->bounds) + QRegion(label->bounds);
    QCOMPARE(snapshot.DamageSince(editor.state().canvas, panel->rect()), before + after);

    // What the partial repaint shows is what a full paint shows: the repaint covers the
    // selection's mark around the damage as well.
    QImage partial = panel->render();
    const QImage full = panel->render();
    Pointer(panel, QEvent::MouseMove, grab + QPoint(16, 14));
    const QRegion damage = QRegion(shape->bounds) + QRegion(label->bounds) + after;
    panel->renderArea(partial, panel->panelArea(damage));
    QCOMPARE(partial, panel->render());
    QVERIFY(partial != full);
  }

  // The number fields need a selection: without one they are disabled, and the panel says
  // that nothing is selected.
  void fieldsNeedASelection() {
    ActiveEditor editor;
    editor.open(skinFile);
    const MainWindowControls& c = editor.c();
    for (QLineEdit* field : {c.leftField, c.topField, c.widthField, c.heightField, c.xOffsetField,
                             c.yOffsetField, c.mixerSpacingField})
      QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    QCOMPARE(c.objectPropertiesGroup->title(), QString("Object Properties: nothing selected"));
    QVERIFY(ClickFreeShape(editor));
    QVERIFY(c.widthField->isEnabled() && c.mixerSpacingField->isEnabled());
  }

  // The keys of a number field, as a script run on the selected shape's Height field: each
  // row gives the document's HEIGHT after it (H: the height it had), and no row opens a box.
  void numberFieldKeys_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("marked");
    QTest::newRow("focus selects, typing replaces")
        << QStringList{"focus", "type:9"} << "9" << false;
    QTest::newRow("enter commits") << QStringList{"focus", "type:12", "enter"} << "12" << false;
    QTest::newRow("escape restores") << QStringList{"focus", "type:77", "escape"} << "H" << false;
    QTest::newRow("ctrl+a, then type")
        << QStringList{"focus", "type:5", "ctrl+a", "type:33"} << "33" << false;
    QTest::newRow("paste") << QStringList{"focus", "paste:25"} << "25" << false;
    QTest::newRow("up, up, down") << QStringList{"focus", "up", "up", "down"} << "H+1" << false;
    QTest::newRow("shift+up") << QStringList{"focus", "shift+up"} << "H+10" << false;
    QTest::newRow("invalid text is not written") << QStringList{"focus", "type:x"} << "H" << true;
    QTest::newRow("then corrected")
        << QStringList{"focus", "type:x", "backspace", "type:3"} << "3" << false;
    QTest::newRow("a digit, then a letter") << QStringList{"focus", "type:1x"} << "1" << true;
    QTest::newRow("a lone minus waits") << QStringList{"focus", "type:-"} << "H" << true;
  }
  void numberFieldKeys() {
    QFETCH(QStringList, script);
    QFETCH(QString, height);
    QFETCH(bool, marked);
    ActiveEditor editor;
    editor.open(skinFile);
    OverlayObject* shape = ClickFreeShape(editor);
    QVERIFY(shape);
    const int h = shape->bounds.height();
    const QString expected = height == "H"      ? QString::number(h)
                             : height == "H+1"  ? QString::number(h + 1)
                             : height == "H+10" ? QString::number(h + 10)
                                                : height;
    QLineEdit* field = editor.c().heightField;
    for (const QString& step : script) {
      if (step == "focus") {
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(field->selectedText(), QString::number(h));
      } else if (step.startsWith("type:")) {
        QTest::keyClicks(field, step.mid(5));
      } else if (step.startsWith("paste:")) {
        QGuiApplication::clipboard()->setText(step.mid(6));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      } else if (step == "ctrl+a") {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), field->text());
      } else {
        const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"enter", {Qt::Key_Return, Qt::NoModifier}},
            {"escape", {Qt::Key_Escape, Qt::NoModifier}},
            {"up", {Qt::Key_Up, Qt::NoModifier}},
            {"down", {Qt::Key_Down, Qt::NoModifier}},
            {"shift+up", {Qt::Key_Up, Qt::ShiftModifier}},
            {"backspace", {Qt::Key_Backspace, Qt::NoModifier}}};
        QVERIFY2(keys.count(step), qPrintable(step));
        QTest::keyClick(field, keys.at(step).first, keys.at(step).second);
      }
    }
    pugi::xml_node element =
        ResolveElementPath(editor.state().document, shape->elementPath.toStdString());
    QCOMPARE(QString(element.child("HEIGHT").text().get()), expected);
    QCOMPARE(QString::number(shape->bounds.height()), expected);
    QCOMPARE(field->toolTip().contains("is not a valid integer value"), marked);
    if (marked)
      QVERIFY2(editor.form.statusBar()->currentMessage().contains("is not a valid integer value"),
               qPrintable(editor.form.statusBar()->currentMessage()));
    QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));

    // Leaving a marked field puts back the value it stands at.
    editor.c().widthField->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), expected);
    QVERIFY(!field->toolTip().contains("is not a valid integer value"));
  }

  // The panel never shows an object the page no longer has: after a page switch, a filter
  // and an undo of the object's making, it says that nothing is selected.
  void panelClearsWhenTheSelectionGoes() {
    ActiveEditor editor;
    editor.open(skinFile);
    const MainWindowControls& c = editor.c();
    const QString nothing = QStringLiteral("Object Properties: nothing selected");
    QVERIFY(ClickFreeShape(editor));
    QVERIFY(c.objectPropertiesGroup->title() != nothing);
    editor.click("Screen_9");
    QCOMPARE(c.objectPropertiesGroup->title(), nothing);
    QVERIFY(c.leftField->text().isEmpty());

    QVERIFY(ClickFreeShape(editor));
    c.buttonsCheck->click();
    QCOMPARE(editor.state().canvas.selected(), nullptr);
    QCOMPARE(c.objectPropertiesGroup->title(), nothing);
    QVERIFY(!c.widthField->isEnabled());
    c.buttonsCheck->click();

    // The page without the shape, then the page with it again, both by template import: the
    // undo of the second takes the selected shape away.
    OverlayObject* shape = ClickFreeShape(editor);
    QVERIFY(shape);
    const QString name = shape->elementPath;  // the shape goes with the imports
    const QByteArray element = name.section('_', -1).toUtf8();
    const QString whole = dir.filePath("whole.xlt");
    const QString without = dir.filePath("without.xlt");
    editor.prompts.chooseFile(whole);
    editor.form.ExportPageTemplate();
    QFile wholeFile(whole);
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    QByteArray text = wholeFile.readAll();
    const int start = text.indexOf("<" + element + ">");
    const QByteArray end = "</" + element + ">";
    QVERIFY(start > 0 && text.indexOf(end, start) > start);
    text.remove(start, text.indexOf(end, start) + end.size() - start);
    QFile withoutFile(without);
    QVERIFY(withoutFile.open(QIODevice::WriteOnly));
    withoutFile.write(text);
    withoutFile.close();
    for (const QString& file : {without, whole}) {
      editor.prompts.chooseFile(file);
      editor.form.ImportPageTemplate();
    }
    shape = nullptr;
    for (OverlayObject* object : editor.state().canvas.CanvasOwned())
      if (object->isShape() && object->elementPath == name)
        shape = object;
    QVERIFY(shape);
    const QPoint at = OnlyOver(editor.state(), shape);
    Pointer(c.pageArea, QEvent::MouseButtonPress, at);
    Pointer(c.pageArea, QEvent::MouseButtonRelease, at);
    QCOMPARE(editor.state().canvas.selected(), shape);
    editor.c().undoAction->trigger();
    QCOMPARE(editor.state().canvas.selected(), nullptr);
    QCOMPARE(c.objectPropertiesGroup->title(), nothing);
    QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  }

  // The status bar names the selection and its place, and says a word after a save and an
  // undo; every control says what it does.
  void statusBarAndToolTips() {
    const QString ownSkin = WriteSampleSkin(dir.filePath("status"));
    QVERIFY(!ownSkin.isEmpty());
    ActiveEditor editor;
    editor.open(ownSkin);
    auto* selection = editor.form.findChild<QLabel*>(QStringLiteral("SelectionStatus"));
    QVERIFY(selection);
    QCOMPARE(selection->text(), QString("Nothing selected"));
    OverlayObject* shape = ClickFreeShape(editor);
    QVERIFY(shape);
    const QRect r = shape->bounds;
    QCOMPARE(selection->text(), QString("%1   X %2  Y %3  W %4  H %5")
                                    .arg(shape->title)
                                    .arg(r.left())
                                    .arg(r.top())
                                    .arg(r.width())
                                    .arg(r.height()));
    // Outside the page is allowed, and said.
    editor.c().leftField->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(editor.c().leftField->hasSelectedText());
    QTest::keyClicks(editor.c().leftField, "900");
    QVERIFY2(selection->text().endsWith("(outside the page)"), qPrintable(selection->text()));

    QVERIFY(editor.form.Save());
    QVERIFY2(editor.form.statusBar()->currentMessage().startsWith("Saved skin.xml, "),
             qPrintable(editor.form.statusBar()->currentMessage()));
    editor.c().undoAction->trigger();
    QVERIFY2(editor.form.statusBar()->currentMessage().startsWith("Undone: Left of "),
             qPrintable(editor.form.statusBar()->currentMessage()));

    const MainWindowControls& c = editor.c();
    for (QWidget* control : std::initializer_list<QWidget*>{
             c.pageArea, c.leftField, c.widthField, c.objectFontBox, c.objectBoldCheck,
             c.objectColourButton, c.globalFontBox, c.globalFontSizeBox, c.currentPageOnlyCheck,
             c.buttonsCheck, c.menuCheck, c.offButton, c.downButton, c.pageTabs})
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    QVERIFY(c.saveAction->statusTip().endsWith(")"));
  }

  // Top applies at each key release; a negative offset is typed through "-", which waits.
  void typedTopAndNegativeOffset() {
    ActiveEditor editor;
    editor.open(skinFile);
    OverlayObject* shape = ClickFreeShape(editor);
    QVERIFY(shape);
    pugi::xml_node element =
        ResolveElementPath(editor.state().document, shape->elementPath.toStdString());

    QLineEdit* top = editor.c().topField;
    top->setFocus();
    top->selectAll();
    QTest::keyClicks(top, "12");
    QCOMPARE(shape->bounds.top(), 12);
    QCOMPARE(QString(element.child("Y").text().get()), QString("12"));

    QLineEdit* yOffset = editor.c().yOffsetField;
    yOffset->setFocus();
    yOffset->selectAll();
    QTest::keyClick(yOffset, Qt::Key_Backspace);
    QCOMPARE(yOffset->text(), QString());  // waits for a number; nothing written
    QCOMPARE(QString(element.child("YOFFSET").text().get()),
             shape->companion(kOffsetSuffix)->recordY);
    yOffset->selectAll();
    QTest::keyClicks(yOffset, "-7");
    QCOMPARE(yOffset->text(), QString("-7"));
    QCOMPARE(QString(element.child("YOFFSET").text().get()), QString("-7"));
    QCOMPARE(shape->companion(kOffsetSuffix)->recordY, QString("-7"));
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // Checking Fonts again shows the selected shape's text settings; with nothing selected it
  // empties the position fields.
  void fontsBoxShowsTheSelection() {
    ActiveEditor editor;
    editor.open(skinFile);
    OverlayObject* shape = ClickFreeShape(editor);
    QVERIFY(shape);
    const OverlayObject* label = shape->companion(kLabelSuffix);
    editor.c().fontsCheck->click();
    QVERIFY(!editor.c().objectBoldCheck->isEnabled());
    QVERIFY(!label->visible);
    editor.c().fontsCheck->click();
    QVERIFY(editor.c().objectBoldCheck->isEnabled());
    QVERIFY(label->visible);
    QCOMPARE(editor.c().objectBoldCheck->isChecked(), label->font().bold());
    QCOMPARE(editor.state().panel.fontName.value(), label->font().family());
    QCOMPARE(editor.c().leftField->text(), QString::number(shape->bounds.left()));

    editor.state().canvas.setSelected(nullptr);
    editor.c().fontsCheck->click();
    editor.c().fontsCheck->click();
    QVERIFY(editor.c().leftField->text().isEmpty());
    QVERIFY(editor.c().widthField->text().isEmpty());
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // The mixer pages show their copies after a page switch and after the Buttons box.
  void mixerPagesShowTheirCopies_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("copies");
    QTest::newRow("Mixer Main") << "Screen_6" << 6;
    QTest::newRow("Mixer EQ") << "Screen_7" << 18;
    QTest::newRow("Mixer Levels") << "Screen_8" << 10;
    QTest::newRow("Radio") << "Screen_9" << 0;
  }
  void mixerPagesShowTheirCopies() {
    QFETCH(QString, key);
    QFETCH(int, copies);
    ActiveEditor editor;
    editor.open(skinFile);
    editor.click(key);
    const auto copyCount = [&] {
      int count = 0;
      for (const OverlayObject* object : editor.state().canvas.CanvasOwned())
        count += object->name.contains(kCopySuffix);
      return count;
    };
    QCOMPARE(copyCount(), copies);
    editor.c().buttonsCheck->click();
    QCOMPARE(copyCount(), 0);
    editor.c().buttonsCheck->click();
    QCOMPARE(copyCount(), copies);
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // Dragging a copy respaces the rows and writes MIXERSPACE through the field.
  void copyDragSetsTheSpacing() {
    ActiveEditor editor;
    editor.open(skinFile);
    editor.click("Screen_7");
    OverlayObject* copy = editor.state().canvas.FindCanvasOwned("Screen_1_Copy2");
    QVERIFY(copy);
    const OverlayObject* shape = editor.state().canvas.FindCanvasOwned("Screen_1");
    PageArea* panel = editor.c().pageArea;
    const QPoint grab = copy->bounds.topLeft() + QPoint(2, 2);
    QVERIFY(editor.state().canvas.TopmostAt(grab) == copy);
    Pointer(panel, QEvent::MouseButtonPress, grab);
    QCOMPARE(editor.state().canvas.selected(), shape);
    Pointer(panel, QEvent::MouseMove, grab + QPoint(-5, 30));
    Pointer(panel, QEvent::MouseButtonRelease, grab + QPoint(-5, 30));
    QCOMPARE(editor.c().mixerSpacingField->text(), QString("65"));
    pugi::xml_node page = ResolveElementPath(editor.state().document, "SCREENS_MIXEREQ");
    QCOMPARE(QString(page.child("MIXERSPACE").text().get()), QString("65"));
    QCOMPARE(copy->bounds.left(), shape->bounds.left() + 2 * 65);
  }

  // A press whose handler fails (an empty MIXERSPACE) shows its message, which takes the
  // release: the moves that follow, with no button held, must not move or write anything.
  void failedPressEndsTheDrag() {
    const QString skinFile = SampleSkinWith(dir, "no-spacing", "MIXERMAIN", "MIXERSPACE", "");
    QVERIFY(!skinFile.isEmpty());
    ActiveEditor editor;
    editor.open(skinFile);
    editor.click("Screen_6");
    EditorState& state = editor.state();
    OverlayObject* fader = ShapeFor(state, QStringLiteral("_FADER"));
    QVERIFY(fader);
    const QRect bounds = fader->bounds;
    const std::string before = state.document.SavedBytes();
    const int steps = state.history.stack().count();
    PageArea* area = editor.c().pageArea;
    const QPoint at = OnlyOver(state, fader);
    Pointer(area, QEvent::MouseButtonPress, at);
    QCOMPARE(editor.prompts.messages, QStringList{"'' is not a valid integer value"});
    for (const QPoint& to : {at + QPoint(100, 50), at + QPoint(-40, 20)}) {
      QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(area->mapToGlobal(to)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(area, &move);
    }
    QVERIFY(!state.dragActive);
    QCOMPARE(fader->bounds, bounds);
    QCOMPARE(state.history.stack().count(), steps);
    QVERIFY(!state.history.InAction());
    QCOMPARE(state.document.SavedBytes(), before);
  }

  // A label without a colour of its own is drawn in the page area's text colour: the open
  // colour panel shows that colour, and applying it writes it, not black.
  void colourPanelShowsTheDrawnColour() {
    const QString skinFile = SampleSkinWith(dir, "no-colour", "RADIO", "FONTCOLOR", QByteArray());
    QVERIFY(!skinFile.isEmpty());
    ActiveEditor editor;
    editor.open(skinFile);
    PageArea* area = editor.c().pageArea;
    QPalette palette = area->palette();
    const QColor drawn(12, 200, 34);
    palette.setColor(QPalette::WindowText, drawn);
    area->setPalette(palette);
    EditorState& state = editor.state();
    OverlayObject* radio = ShapeFor(state, QStringLiteral("_RADIO"));
    QVERIFY(radio);
    OverlayObject* label = radio->companion(kLabelSuffix);
    QVERIFY(label && !label->textColour.isValid());

    // The panel is opened on another object, then RADIO is selected.
    QVERIFY(ClickFreeShape(editor) != radio);
    editor.c().objectColourButton->click();
    QVERIFY(editor.c().objectColourPanel->isVisible());
    const QPoint at = OnlyOver(state, radio);
    Pointer(area, QEvent::MouseButtonPress, at);
    Pointer(area, QEvent::MouseButtonRelease, at);
    QCOMPARE(state.canvas.selected(), radio);
    QCOMPARE(state.panel.colour.value(), drawn);
    QCOMPARE(state.panel.colourText.value(), QString("#0CC822"));
    editor.form.ApplyObjectColour();
    QCOMPARE(Value(state, radio->elementPath.toStdString(), "FONTCOLOR"), std::string("#0CC822"));
    QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  }

  // Browsing writes nothing. The user restyles RADIO (Italic on, Bold off), then shows every
  // page, toggling Buttons and Fonts on each, which shows the properties of other objects
  // with those style boxes set: the saved bytes are those of the same restyle followed by
  // plain page shows, that is, the file plus RADIO's change and the page shows' corrections.
  void browsingWritesOnlyThePageCorrections() {
    const auto browse = [&](bool toggle) {
      auto editor = std::make_unique<ActiveEditor>();
      editor->open(skinFile);
      EditorState& state = editor->state();
      OverlayObject* radio = ShapeFor(state, QStringLiteral("_RADIO"));
      const QPoint at = radio ? OnlyOver(state, radio) : QPoint();
      Pointer(editor->c().pageArea, QEvent::MouseButtonPress, at);
      Pointer(editor->c().pageArea, QEvent::MouseButtonRelease, at);
      editor->c().objectItalicCheck->click();
      editor->c().objectBoldCheck->click();
      const MainWindowControls& c = editor->c();
      QList<PageThumbnail*> pages = editor->thumbnails(c.screensTab);
      pages += editor->thumbnails(c.dialogsTab);
      for (PageThumbnail* page : pages) {
        editor->click(page->objectName());
        if (toggle)
          for (QCheckBox* box : {c.buttonsCheck, c.fontsCheck, c.buttonsCheck, c.fontsCheck})
            box->click();
      }
      return editor;
    };
    const auto plain = browse(false);
    const auto toggled = browse(true);
    QVERIFY(toggled->thumbnails(toggled->c().screensTab).size() > 10);
    QCOMPARE(Value(toggled->state(), "SCREENS_MAIN_LAUNCHER_RADIO", "FONTSTYLE"),
             std::string("ITALIC"));
    QCOMPARE(QString::fromStdString(toggled->state().document.SavedBytes()),
             QString::fromStdString(plain->state().document.SavedBytes()));
    QUndoStack& stack = toggled->state().history.stack();
    for (int i = 2; i < stack.count(); ++i)
      QVERIFY2(stack.text(i).startsWith(QStringLiteral("Corrections of ")),
               qPrintable(stack.text(i)));
    QVERIFY2(toggled->prompts.messages.isEmpty(), qPrintable(toggled->prompts.messages.join('\n')));
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::EditingWindowTest)
#include "test_editing_window.moc"
