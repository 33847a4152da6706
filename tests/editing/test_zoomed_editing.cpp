// Editing a zoomed, scrolled page as the user does it: real pointer and key events on the page
// area at 50%, 100%, 200% and 400%, checked in page pixels on the canvas and in the document.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "overlay/selection_handles.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/shell_fixture.h"

namespace pavona {

namespace {

// A pointer event at a panel position (not necessarily whole), the left button held from the
// press to the release.
void Pointer(PageArea* panel, QEvent::Type type, const QPointF& at,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendLeftButtonEvent(panel, type, at, modifiers);
}

// The middle of a page pixel on the panel.
QPointF OnPanel(const PageArea& panel, const QPoint& pagePixel) {
  return (QPointF(pagePixel) + QPointF(0.5, 0.5)) * panel.zoom() - QPointF(panel.scrollOffset());
}

// A shape wide and tall enough to resize whose top-left corner no label covers.
OverlayObject* ShapeWithFreeCorner(EditorState& state) {
  for (OverlayObject* object : state.canvas.CanvasOwned()) {
    if (object->kind() != ObjectKind::ButtonShape || object->bounds.width() < 30 ||
        object->bounds.height() < 20)
      continue;
    if (state.canvas.TopmostAt(object->bounds.topLeft() + QPoint(3, 3)) == object)
      return object;
  }
  return nullptr;
}

// X, Y, WIDTH and HEIGHT of the shape's element in the working document, read in that order.
QList<int> Written(EditorState& state, const OverlayObject& shape) {
  const std::string path = shape.elementPath.toStdString();
  QList<int> values;
  for (const char* name : {"X", "Y", "WIDTH", "HEIGHT"})
    values << QString::fromStdString(Value(state, path, name)).toInt();
  return values;
}

QList<int> Values(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

}  // namespace

class ZoomedEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  void editsInPagePixels_data() {
    QTest::addColumn<double>("zoom");
    // Travels in screen pixels, whole page pixels at every zoom of the table.
    QTest::newRow("50%") << 0.5;
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
    QTest::newRow("400%") << 4.0;
  }

  // Click, drag, Shift-resize, handle drag and an arrow, with the shape scrolled into the
  // middle of the view where the zoom lets the page scroll.
  void editsInPagePixels() {
    QFETCH(double, zoom);
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* shape = ShapeWithFreeCorner(state);
    QVERIFY(shape);
    const QRect start = shape->bounds;
    panel->setZoom(zoom);
    QCOMPARE(panel->zoom(), zoom);
    panel->setScrollOffset((start.topLeft() * zoom - QPointF(200, 150)).toPoint());
    if (zoom > 1)
      QVERIFY(panel->scrollOffset() != QPoint(0, 0));

    // A click selects the shape under the pointer.
    const QPoint grab = start.topLeft() + QPoint(3, 3);
    const QPointF pressAt = OnPanel(*panel, grab);
    Pointer(panel, QEvent::MouseButtonPress, pressAt);
    QCOMPARE(state.canvas.selected(), shape);

    // 40 by 24 screen pixels, towards the middle of the page, are 40 / zoom by 24 / zoom page
    // pixels.
    const QPoint toward(start.center().x() < 400 ? 1 : -1, start.center().y() < 300 ? 1 : -1);
    const QPointF travel(40 * toward.x(), 24 * toward.y());
    Pointer(panel, QEvent::MouseMove, pressAt + travel);
    const QRect moved = start.translated((travel / zoom).toPoint());
    QCOMPARE(shape->bounds, moved);
    QCOMPARE(Written(state, *shape), Values(moved));
    QCOMPARE(editor.c().leftField->text(), QString::number(moved.left()));

    // Shift: the pointer over the page pixel 40 right and 30 below the corner gives the size.
    Pointer(panel, QEvent::MouseMove, OnPanel(*panel, moved.topLeft() + QPoint(40, 30)),
            Qt::ShiftModifier);
    Pointer(panel, QEvent::MouseButtonRelease, OnPanel(*panel, moved.topLeft() + QPoint(40, 30)));
    const QRect resized(moved.topLeft(), QSize(40, 30));
    QCOMPARE(shape->bounds, resized);
    QCOMPARE(Written(state, *shape), Values(resized));

    // The bottom-right handle dragged 20 by 12 screen pixels.
    const QRect handle = SelectionHandles(panel->toPanel(resized))[2].area;
    QCOMPARE(SelectionHandles(panel->toPanel(resized))[2].edges, kRightEdge | kBottomEdge);
    const QPointF handleAt = QRectF(handle).center();
    Pointer(panel, QEvent::MouseButtonPress, handleAt);
    Pointer(panel, QEvent::MouseMove, handleAt + QPointF(20, 12));
    Pointer(panel, QEvent::MouseButtonRelease, handleAt + QPointF(20, 12));
    const QRect grown(resized.topLeft(), resized.size() + (QSizeF(20, 12) / zoom).toSize());
    QCOMPARE(shape->bounds, grown);
    QCOMPARE(Written(state, *shape), Values(grown));
    QVERIFY(!state.dragActive);

    // An arrow moves one page pixel.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Right);
    QCOMPARE(shape->bounds, grown.translated(1, 0));
    QCOMPARE(Written(state, *shape), Values(grown.translated(1, 0)));
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // On a mixer page, dragging a copy across by 10 page pixels (whatever that is on the
  // screen) narrows the spacing of the rows by 10; dragging the channel moves it and its copies
  // by the page pixels travelled.
  void mixerDragsInPagePixels_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("50%") << 0.5;
    QTest::newRow("200%") << 2.0;
    QTest::newRow("400%") << 4.0;
  }
  void mixerDragsInPagePixels() {
    QFETCH(double, zoom);
    ActiveEditor editor;
    editor.open(skinFile);
    editor.click("Screen_7");
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* copy = state.canvas.FindCanvasOwned("Screen_1_Copy2");
    OverlayObject* shape = state.canvas.FindCanvasOwned("Screen_1");
    QVERIFY(copy && shape);
    panel->setZoom(zoom);
    panel->setScrollOffset((copy->bounds.topLeft() * zoom - QPointF(200, 150)).toPoint());
    const QPoint grab = copy->bounds.topLeft() + QPoint(2, 2);
    QCOMPARE(state.canvas.TopmostAt(grab), copy);
    Pointer(panel, QEvent::MouseButtonPress, OnPanel(*panel, grab));
    Pointer(panel, QEvent::MouseMove, OnPanel(*panel, grab) + QPointF(-10 * zoom, 0));
    Pointer(panel, QEvent::MouseButtonRelease, OnPanel(*panel, grab) + QPointF(-10 * zoom, 0));
    QCOMPARE(editor.c().mixerSpacingField->text(), QString("60"));
    QCOMPARE(Value(state, "SCREENS_MIXEREQ", "MIXERSPACE"), std::string("60"));
    QCOMPARE(copy->bounds.left(), shape->bounds.left() + 2 * 60);

    // The channel itself, 8 page pixels down.
    const QRect start = shape->bounds;
    const QRect copyStart = copy->bounds;
    const QPoint onShape = start.topLeft() + QPoint(2, 2);
    QCOMPARE(state.canvas.TopmostAt(onShape), shape);
    Pointer(panel, QEvent::MouseButtonPress, OnPanel(*panel, onShape));
    Pointer(panel, QEvent::MouseMove, OnPanel(*panel, onShape) + QPointF(0, 8 * zoom));
    Pointer(panel, QEvent::MouseButtonRelease, OnPanel(*panel, onShape) + QPointF(0, 8 * zoom));
    QCOMPARE(shape->bounds, start.translated(0, 8));
    QCOMPARE(copy->bounds, copyStart.translated(0, 8));
    QCOMPARE(Written(state, *shape), Values(start.translated(0, 8)));
    QVERIFY(editor.prompts.messages.isEmpty());
  }

  // The top-left handle moves the top-left corner and keeps the bottom-right one.
  void handleFromTheNearCornerKeepsTheFarOne() {
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* shape = ShapeWithFreeCorner(state);
    QVERIFY(shape);
    panel->setZoom(2.0);
    const QPointF pressAt = OnPanel(*panel, shape->bounds.topLeft() + QPoint(3, 3));
    Pointer(panel, QEvent::MouseButtonPress, pressAt);
    Pointer(panel, QEvent::MouseButtonRelease, pressAt);
    const QRect start = shape->bounds;
    const SelectionHandle corner = SelectionHandles(panel->toPanel(start))[0];
    QCOMPARE(corner.edges, kLeftEdge | kTopEdge);
    const QPointF at = QRectF(corner.area).center();
    Pointer(panel, QEvent::MouseButtonPress, at);
    Pointer(panel, QEvent::MouseMove, at + QPointF(-10, 8));
    Pointer(panel, QEvent::MouseButtonRelease, at + QPointF(-10, 8));
    const QRect expected(QPoint(start.left() - 5, start.top() + 4), start.bottomRight());
    QCOMPARE(shape->bounds, expected);
    QCOMPARE(Written(state, *shape), Values(expected));
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::ZoomedEditingTest)
#include "test_zoomed_editing.moc"
