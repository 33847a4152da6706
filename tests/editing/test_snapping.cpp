// Snapping while dragging: edges and centres onto the other objects' and the page's lines, the
// guides that show it, the reach that follows the zoom, Alt and View, Snap to Objects.
#include <QAction>
#include <QSettings>
#include <QTest>

#include "editing/dragging.h"
#include "editing/group_move.h"
#include "editing/handle_resize.h"
#include "editing/selection.h"
#include "editing_fixture.h"
#include "overlay/selection_handles.h"
#include "page_pointer.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/shell_fixture.h"

namespace pavona {

namespace {

// A moves; B stands still. The page picture is 800 x 480, so its lines are x 0, 400, 800 and
// y 0, 240, 480; B's are x 500, 530, 560 and y 300, 315, 330.
const QRect kMoving(100, 50, 40, 20);
const QRect kStill(500, 300, 60, 30);

using Guides = QList<QPair<int, int>>;  // (orientation, position)

Guides GuidesOf(const EditorState& state) {
  Guides guides;
  for (const SnapGuide& guide : state.snap.guides)
    guides << qMakePair(int(guide.orientation), guide.position);
  return guides;
}

QPair<int, int> Across(int x) {
  return qMakePair(int(Qt::Vertical), x);
}
QPair<int, int> Down(int y) {
  return qMakePair(int(Qt::Horizontal), y);
}

struct SnapSkin : EditSkin {
  SnapSkin() {
    build(GroupElement("A", kMoving) + GroupElement("B", kStill));
    a = &shape("Screen_1");
  }
  // A press on A at a grab point, then a move by travel, as the mouse gives them.
  void drag(const QPoint& travel, double reach) {
    const QPoint grab = a->bounds.center();
    PressObject(state, *a, grab);
    state.snap.reach = reach;
    DragShape(state, *a, {grab + travel, grab + travel}, false);
  }
  OverlayObject* a = nullptr;
};

}  // namespace

class SnappingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Pavona"), QCoreApplication::applicationName()).clear();
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  void moveSnapsToTheNearestLine_data() {
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<double>("reach");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<Guides>("guides");
    // Left edge 497 is 3 from B's left; its right edge 537 is 7 from B's centre.
    QTest::newRow("left edge onto an edge")
        << QPoint(397, 0) << 6.0 << QPoint(500, 50) << Guides{Across(500)};
    // Centre 534 is 4 from B's centre, nearer than its right edge 554 is to B's right (6).
    QTest::newRow("centre onto a centre")
        << QPoint(414, 0) << 6.0 << QPoint(510, 50) << Guides{Across(530)};
    QTest::newRow("centre onto the page's centre")
        << QPoint(275, 0) << 6.0 << QPoint(380, 50) << Guides{Across(400)};
    // Top 282, bottom 302: the bottom lies 2 above B's top.
    QTest::newRow("bottom onto a top")
        << QPoint(0, 232) << 6.0 << QPoint(100, 280) << Guides{Down(300)};
    QTest::newRow("both axes") << QPoint(397, 232) << 6.0 << QPoint(500, 280)
                               << (Guides{Across(500), Down(300)});
    QTest::newRow("beyond reach") << QPoint(150, 0) << 6.0 << QPoint(250, 50) << Guides{};
    // At 400% six screen pixels are 1.5 page pixels.
    QTest::newRow("zoomed in, the reach shrinks")
        << QPoint(397, 0) << 1.5 << QPoint(497, 50) << Guides{};
    QTest::newRow("no reach: Alt or snapping off")
        << QPoint(397, 0) << 0.0 << QPoint(497, 50) << Guides{};
    // Snapped onto the page's left edge, the object stays on the page.
    QTest::newRow("page edge") << QPoint(-97, 0) << 6.0 << QPoint(0, 50) << Guides{Across(0)};
  }
  void moveSnapsToTheNearestLine() {
    QFETCH(QPoint, travel);
    QFETCH(double, reach);
    QFETCH(QPoint, topLeft);
    QFETCH(Guides, guides);
    SnapSkin skin;
    skin.drag(travel, reach);
    QCOMPARE(skin.a->bounds, QRect(topLeft, kMoving.size()));
    QCOMPARE(skin.valueOf("A", "X"), QString::number(topLeft.x()));
    QCOMPARE(skin.valueOf("A", "Y"), QString::number(topLeft.y()));
    QCOMPARE(GuidesOf(skin.state), guides);
    EndDrag(skin.state);
    QVERIFY(skin.state.snap.guides.empty());
  }

  // The drag goes on from where the pointer alone would have taken the object: a snap neither
  // holds it once the pointer moves away nor shifts it from the pointer afterwards.
  void snapDoesNotStickOrDrift() {
    SnapSkin skin;
    skin.drag(QPoint(397, 0), 6.0);
    QCOMPARE(skin.a->bounds.left(), 500);
    const QPoint grab = kMoving.center();
    DragShape(skin.state, *skin.a, {grab + QPoint(398, 0), grab}, false);
    QCOMPARE(skin.a->bounds.left(), 500);
    DragShape(skin.state, *skin.a, {grab + QPoint(347, 0), grab}, false);
    QCOMPARE(skin.a->bounds.left(), 447);
    QVERIFY(skin.state.snap.guides.empty());
  }

  // Several selected move as one box: its edges snap, not each object's.
  void groupSnapsAsOneBox() {
    EditSkin skin;
    skin.build(GroupElement("A", kMoving) + GroupElement("C", QRect(100, 100, 80, 20)) +
               GroupElement("B", kStill));
    OverlayObject& a = skin.shape("Screen_1");
    OverlayObject& c = skin.shape("Screen_2");
    skin.state.canvas.setSelection({&a, &c});
    QVERIFY(StartGroupDrag(skin.state, a, QPoint(0, 0)));
    skin.state.snap.reach = 6;
    // The box spans x 100..180; moved by 376 its right edge 556 lies 4 left of B's right.
    DragGroup(skin.state, QPoint(376, 0));
    QCOMPARE(a.bounds.topLeft(), QPoint(480, 50));
    QCOMPARE(c.bounds.topLeft(), QPoint(480, 100));
    QCOMPARE(skin.valueOf("C", "X"), QStringLiteral("480"));
    QCOMPARE(GuidesOf(skin.state), Guides{Across(560)});
  }

  // A resize snaps only the edges that follow the pointer.
  void resizeSnapsTheMovingEdges() {
    SnapSkin skin;
    PressObject(skin.state, *skin.a, kMoving.center());
    skin.state.snap.reach = 6;
    // Shift: the right edge follows the pointer to 397, 3 left of the page's centre line.
    DragShape(skin.state, *skin.a, {QPoint(0, 0), QPoint(397, 60)}, true);
    QCOMPARE(skin.a->bounds, QRect(100, 50, 300, 20));
    QCOMPARE(skin.valueOf("A", "WIDTH"), QStringLiteral("300"));
    QCOMPARE(GuidesOf(skin.state), Guides{Across(400)});
    EndDrag(skin.state);

    // The bottom handle: the bottom edge to 236, 4 above the page's middle.
    const HandleDrag drag = PressHandle(skin.state, *skin.a, kBottomEdge, QPoint(120, 70));
    skin.state.snap.reach = 6;
    DragHandle(skin.state, *skin.a, drag, QPoint(120, 236));
    QCOMPARE(skin.a->bounds, QRect(100, 50, 300, 190));
    QCOMPARE(GuidesOf(skin.state), Guides{Down(240)});
    EndDrag(skin.state);
  }

  // Snapping is on in a new window until the user turns it off, which a later window remembers.
  void snappingIsOnUntilTurnedOff() {
    QSettings(QStringLiteral("Pavona"), QCoreApplication::applicationName()).clear();
    ScriptedPrompts prompts;
    {
      MainWindow first(prompts);
      QVERIFY(first.controls().snapAction->isChecked());
      first.controls().snapAction->trigger();
    }
    MainWindow second(prompts);
    QVERIFY(!second.controls().snapAction->isChecked());
    second.controls().snapAction->trigger();
    QVERIFY(MainWindow(prompts).controls().snapAction->isChecked());
  }

  // In the window: a real drag snaps at the zoom's reach and draws its guide across the page;
  // Alt and View, Snap to Objects turn it off; the drag is one undo step.
  void windowDrawsGuidesAndAltDisables() {
    ActiveEditor editor;
    // Wholly on the screen's positive side: the pointer events below fall between pixels, and
    // the screen's rounding of them would make a drag across x = 0 a pixel short.
    editor.form.move(0, 0);
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    QAction* snap = editor.c().snapAction;
    snap->trigger();
    QVERIFY(snap->isChecked());
    // Two shapes alone on the page, the others hidden as the Object Box hides them; found
    // again after each undo, which builds the page afresh. B stands clear of the page's edges.
    QString nameA;
    QString nameB;
    for (const OverlayObject* object : state.canvas.StackingOrder()) {
      const QRect r = object->bounds;
      if (object->kind() != ObjectKind::ButtonShape || r.width() < 20 || r.height() < 10)
        continue;
      if (nameB.isEmpty() && r.left() > 20 && r.right() < panel->pageSize().width() / 2)
        nameB = object->name;
      else if (nameA.isEmpty())
        nameA = object->name;
    }
    QVERIFY(!nameA.isEmpty() && !nameB.isEmpty());
    OverlayObject* a = nullptr;
    const OverlayObject* b = nullptr;
    const auto alone = [&] {
      a = state.canvas.FindCanvasOwned(nameA);
      b = state.canvas.FindCanvasOwned(nameB);
      for (OverlayObject* object : state.canvas.StackingOrder())
        object->visible = object == a || object == b;
    };
    alone();
    const std::string before = Working(state);
    const int steps = state.history.stack().count();
    const QRect start = a->bounds;
    const QPoint grab = start.center();
    // A's left edge 3 page pixels right of B's: within 6 screen pixels at 100%.
    const QPoint near = grab + QPoint(b->bounds.left() + 3 - start.left(), 0);

    const auto dragTo = [&](const QPoint& to, Qt::KeyboardModifiers modifiers) {
      Pointer(panel, QEvent::MouseButtonPress, grab, modifiers);
      Pointer(panel, QEvent::MouseMove, to, modifiers);
    };
    dragTo(near, Qt::NoModifier);
    QCOMPARE(a->bounds.left(), b->bounds.left());
    QVERIFY(!panel->guides().empty());
    const QLine guide = panel->guides().front();
    QCOMPARE(guide, QLine(b->bounds.left(), 0, b->bounds.left(), panel->pageSize().height()));
    // Drawn across the page in the guide's colour, away from both objects.
    const QImage shown = panel->render();
    const QPoint onGuide = panel->toPanel(QRect(b->bounds.left(), 1, 1, 1)).topLeft();
    QCOMPARE(shown.pixelColor(onGuide), QColor(255, 0, 200));
    Pointer(panel, QEvent::MouseButtonRelease, near);
    QVERIFY(panel->guides().empty());
    QCOMPARE(state.history.stack().count(), steps + 1);
    editor.c().undoAction->trigger();
    QCOMPARE(Working(state), before);

    alone();
    dragTo(near, Qt::AltModifier);
    QCOMPARE(a->bounds.left(), b->bounds.left() + 3);
    QVERIFY(panel->guides().empty());
    Pointer(panel, QEvent::MouseButtonRelease, near, Qt::AltModifier);
    editor.c().undoAction->trigger();

    alone();
    snap->trigger();
    dragTo(near, Qt::NoModifier);
    QCOMPARE(a->bounds.left(), b->bounds.left() + 3);
    Pointer(panel, QEvent::MouseButtonRelease, near);
    editor.c().undoAction->trigger();
    QCOMPARE(Working(state), before);
    snap->trigger();
    alone();

    // At 200% the reach is 3 page pixels: 3 snaps, 4 does not.
    panel->setZoom(2.0, QPointF(0, 0));
    const QPoint farther = near + QPoint(1, 0);
    Pointer(panel, QEvent::MouseButtonPress, grab);
    Pointer(panel, QEvent::MouseMove, near);
    QCOMPARE(a->bounds.left(), b->bounds.left());
    Pointer(panel, QEvent::MouseMove, farther);
    QCOMPARE(a->bounds.left(), b->bounds.left() + 4);
    Pointer(panel, QEvent::MouseButtonRelease, farther);
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::SnappingTest)
#include "test_snapping.moc"
