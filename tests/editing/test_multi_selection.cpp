// Several objects at once, as the user selects and moves them: Shift and Ctrl clicks, rubber
// bands, Select All and Escape, drags and arrow keys of the selection, each one undo step.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <algorithm>

#include "overlay/object_names.h"
#include "overlay/selection_handles.h"
#include "page_pointer.h"
#include "sample_skin_client/sample_skin.h"

namespace pavona {

namespace {

void Band(PageArea* panel, const QPoint& from, const QPoint& to,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Pointer(panel, QEvent::MouseButtonPress, from, modifiers);
  Pointer(panel, QEvent::MouseMove, (from + to) / 2, modifiers);
  Pointer(panel, QEvent::MouseButtonRelease, to, modifiers);
}

// A page point over no object, nearest the object's top-left corner going up and left.
QPoint EmptyNear(const EditorState& state, const OverlayObject* object) {
  for (int d = 1; d < 200; ++d) {
    const QPoint at = object->bounds.topLeft() - QPoint(d, d);
    if (at.x() >= 0 && at.y() >= PageArea::kPictureTop && !state.canvas.TopmostAt(at))
      return at;
  }
  return QPoint(-1, -1);
}

// X and Y as the object's element holds them.
QPoint WrittenPosition(EditorState& state, const OverlayObject* object) {
  const std::string path = object->elementPath.toStdString();
  const bool icon = object->name.contains(kIconPrefix);
  const int x = QString::fromStdString(Value(state, path, icon ? "ICONX" : "X")).toInt();
  const int y = QString::fromStdString(Value(state, path, icon ? "ICONY" : "Y")).toInt();
  return QPoint(x, y);
}

using Selection = std::vector<OverlayObject*>;

}  // namespace

class MultiSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  // Shift and Ctrl add and take out; the key object is the first still selected; a plain
  // click selects one alone again.
  void clicksAddAndRemove() {
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(shapes.size() >= 3);
    OverlayObject* a = shapes[0];
    OverlayObject* b = shapes[1];
    OverlayObject* c = shapes[2];
    const int steps = state.history.stack().count();

    Click(panel, OnlyOver(state, a));
    Click(panel, OnlyOver(state, b), Qt::ControlModifier);
    Click(panel, OnlyOver(state, c), Qt::ShiftModifier);
    QCOMPARE(state.canvas.selection(), (Selection{a, b, c}));
    QCOMPARE(state.canvas.selected(), a);
    QVERIFY(editor.c().objectPropertiesGroup->title().startsWith(a->title));
    const QString status = editor.form.findChild<QLabel*>("SelectionStatus")->text();
    QVERIFY2(status.startsWith("3 objects selected, key object " + a->title), qPrintable(status));

    Click(panel, OnlyOver(state, a), Qt::ShiftModifier);
    QCOMPARE(state.canvas.selection(), (Selection{b, c}));
    QCOMPARE(editor.c().objectPropertiesGroup->title(), b->title + " Object Properties");
    Click(panel, OnlyOver(state, c), Qt::ControlModifier);
    QCOMPARE(state.canvas.selection(), (Selection{b}));

    Click(panel, OnlyOver(state, a), Qt::ControlModifier);
    Click(panel, OnlyOver(state, c));
    QCOMPARE(state.canvas.selection(), (Selection{c}));
    // Selecting is no edit.
    QCOMPARE(state.history.stack().count(), steps);
  }

  // Every selected object is framed; only the key object has handles.
  void keyObjectDrawnDistinctly() {
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(shapes.size() >= 2);
    Click(panel, OnlyOver(state, shapes[0]));
    Click(panel, OnlyOver(state, shapes[1]), Qt::ControlModifier);
    const QImage shown = panel->render();
    const auto handleCorner = [&](const OverlayObject* object) {
      const QRect view = panel->toPanel(object->bounds);
      return shown.pixelColor(SelectionHandles(view)[0].area.center());
    };
    const auto frameHas = [&](const OverlayObject* object, const QColor& colour) {
      const QRect frame = SelectionFrame(panel->toPanel(object->bounds));
      for (int x = frame.left() + kMarkReach; x < frame.right() - kMarkReach; ++x)
        if (shown.pixelColor(x, frame.top()) == colour)
          return true;
      return false;
    };
    QCOMPARE(handleCorner(shapes[0]), QColor(Qt::white));
    QVERIFY(frameHas(shapes[0], QColor(0, 150, 255)));
    QVERIFY(handleCorner(shapes[1]) != QColor(Qt::white));
    QVERIFY(frameHas(shapes[1], QColor(120, 200, 255)));
  }

  // A band from an empty part of the page selects what it touches, or with Alt what lies
  // wholly inside; Shift adds to the selection.
  void rubberBand_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("partlyCovered");  // the band reaches only into the target
    QTest::addColumn<bool>("targetSelected");
    QTest::newRow("touching, part") << int(Qt::NoModifier) << true << true;
    QTest::newRow("touching, whole") << int(Qt::NoModifier) << false << true;
    QTest::newRow("alt, part") << int(Qt::AltModifier) << true << false;
    QTest::newRow("alt, whole") << int(Qt::AltModifier) << false << true;
    QTest::newRow("shift adds") << int(Qt::ShiftModifier) << true << true;
  }
  void rubberBand() {
    QFETCH(int, modifiers);
    QFETCH(bool, partlyCovered);
    QFETCH(bool, targetSelected);
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* target = nullptr;
    QPoint from;
    for (OverlayObject* shape : FreeShapes(state)) {
      from = EmptyNear(state, shape);
      if (from.x() >= 0) {
        target = shape;
        break;
      }
    }
    QVERIFY(target);
    // A shape elsewhere, selected before the band.
    OverlayObject* other = nullptr;
    for (OverlayObject* shape : FreeShapes(state))
      if (!shape->bounds.intersects(QRect(from, target->bounds.bottomRight() + QPoint(2, 2))))
        other = shape;
    QVERIFY(other);
    Click(panel, OnlyOver(state, other));

    const QRect r = target->bounds;
    const QPoint to = partlyCovered ? r.center() : r.bottomRight() + QPoint(2, 2);
    const auto held = Qt::KeyboardModifiers(modifiers);
    Band(panel, from, to, held);
    QVERIFY(panel->rubberBand().isNull());
    const Selection& selection = state.canvas.selection();
    QCOMPARE(state.canvas.isSelected(target), targetSelected);
    QCOMPARE(state.canvas.isSelected(other), held == Qt::ShiftModifier);
    // Nothing outside the band, and with Alt nothing reaching out of it.
    const QRect band = QRect(from, to).normalized();
    for (const OverlayObject* object : selection) {
      if (object == other)
        continue;
      QVERIFY(held == Qt::AltModifier ? band.contains(object->bounds)
                                      : band.intersects(object->bounds));
    }
  }

  // Ctrl+A selects every selectable object of the page, Escape none.
  void selectAllAndEscape() {
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(!shapes.empty());
    Click(editor.c().pageArea, OnlyOver(state, shapes[0]));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    const std::vector<OverlayObject*> all = SelectableObjects(state);
    QVERIFY(all.size() > 2);
    QCOMPARE(state.canvas.selection(), all);
    for (const OverlayObject* object : all)
      QVERIFY(!SelectsAlone(*object));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(state.canvas.selection().empty());
    QCOMPARE(editor.form.findChild<QLabel*>("SelectionStatus")->text(),
             QString("Nothing selected"));
  }

  // The menu picture moves the menu's buttons: it neither joins a selection nor takes others,
  // and the status bar says why.
  void specialObjectsSelectAlone() {
    ActiveEditor editor;
    editor.open(skinFile);
    editor.c().menuCheck->click();
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* menuPicture = nullptr;
    for (OverlayObject* object : state.canvas.StackingOrder())
      if (object->bindings.release == MouseHandler::EndMenuDrag)
        menuPicture = object;
    QVERIFY(menuPicture);
    const QPoint onMenu = OnlyOver(state, menuPicture);
    QVERIFY(onMenu.x() >= 0);
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(!shapes.empty());

    Click(panel, OnlyOver(state, shapes[0]));
    Click(panel, onMenu, Qt::ControlModifier);
    QCOMPARE(state.canvas.selection(), (Selection{shapes[0]}));
    QVERIFY(editor.form.statusBar()->currentMessage().contains("selected alone"));
  }

  // A mixer channel shape moves its copies: selected, it takes no other object.
  void channelShapeTakesNoOther() {
    ActiveEditor editor;
    editor.open(skinFile);
    editor.click("Screen_7");
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    OverlayObject* channel = state.canvas.FindCanvasOwned("Screen_1");
    QVERIFY(channel && SelectsAlone(*channel));
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(!shapes.empty());
    Click(panel, OnlyOver(state, channel));
    QCOMPARE(state.canvas.selected(), channel);
    Click(panel, OnlyOver(state, shapes.front()), Qt::ShiftModifier);
    QCOMPARE(state.canvas.selection(), (Selection{channel}));
    QVERIFY(editor.form.statusBar()->currentMessage().contains("selected alone"));
  }

  // A drag of one of several selected objects moves them all, each written in its own values
  // (a menu button relative to the menu, an icon in its ICONX and ICONY), as one undo step
  // that gives back the bytes. The travel counts in page pixels at any zoom.
  void dragMovesAllAsOneStep_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
  }
  void dragMovesAllAsOneStep() {
    QFETCH(double, zoom);
    ActiveEditor editor;
    editor.open(skinFile);
    editor.c().pageArea->setZoom(zoom);
    QCOMPARE(editor.c().pageArea->zoom(), zoom);
    editor.c().menuCheck->click();
    editor.c().iconsCheck->click();
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    std::vector<OverlayObject*> shapes = FreeShapes(state);
    const auto menuButton = std::find_if(shapes.begin(), shapes.end(), [](const OverlayObject* s) {
      return s->elementPath.contains("MAIN_MENU_BUTTONS_");
    });
    QVERIFY(menuButton != shapes.end());
    OverlayObject* icon = nullptr;
    for (OverlayObject* object : SelectableObjects(state))
      if (object->name.contains(kIconPrefix) && OnlyOver(state, object).x() >= 0)
        icon = object;
    QVERIFY(icon);
    // Away from the page's edges, so that the travel is not limited.
    std::vector<OverlayObject*> moved{*menuButton, icon};
    for (OverlayObject* shape : shapes)
      if (moved.size() < 3 && shape != *menuButton && shape->bounds.left() > 20 &&
          shape->bounds.top() > 20 && shape->bounds.right() < 700)
        moved.push_back(shape);
    QVERIFY(moved.size() == 3);
    const std::string before = Working(state);
    std::vector<QRect> bounds;
    std::vector<QPoint> written;
    Click(panel, OnlyOver(state, moved[0]));
    for (OverlayObject* shape : moved) {
      if (shape != moved[0])
        Click(panel, OnlyOver(state, shape), Qt::ControlModifier);
      bounds.push_back(shape->bounds);
      written.push_back(WrittenPosition(state, shape));
    }
    QCOMPARE(state.canvas.selection(), moved);
    const int steps = state.history.stack().count();

    const QPoint grab = OnlyOver(state, moved[1]);
    Pointer(panel, QEvent::MouseButtonPress, grab);
    Pointer(panel, QEvent::MouseMove, grab + QPoint(4, -3));
    Pointer(panel, QEvent::MouseMove, grab + QPoint(9, -6));
    Pointer(panel, QEvent::MouseButtonRelease, grab + QPoint(9, -6));
    QCOMPARE(state.canvas.selection(), moved);
    for (std::size_t n = 0; n < moved.size(); ++n) {
      QCOMPARE(moved[n]->bounds, bounds[n].translated(9, -6));
      QCOMPARE(WrittenPosition(state, moved[n]), written[n] + QPoint(9, -6));
    }
    QCOMPARE(state.history.stack().count(), steps + 1);
    QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo Move 3 Objects"));
    editor.c().undoAction->trigger();
    QCOMPARE(Working(state), before);
  }

  // The arrows move every selected object (Ctrl: 10), a series of them one undo step; the
  // group keeps its formation at the page's edge.
  void arrowsNudgeAll() {
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(shapes.size() >= 2);
    OverlayObject* leftMost = shapes[0];
    OverlayObject* another = shapes[1];
    for (OverlayObject* shape : shapes)
      if (shape->bounds.left() < leftMost->bounds.left())
        leftMost = shape;
    if (another == leftMost)
      another = shapes[0];
    const std::string before = Working(state);
    const QPoint written = WrittenPosition(state, another);
    Click(panel, OnlyOver(state, leftMost));
    Click(panel, OnlyOver(state, another), Qt::ControlModifier);
    const QRect a = leftMost->bounds;
    const QRect b = another->bounds;
    const int steps = state.history.stack().count();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Down);
    QCOMPARE(leftMost->bounds.topLeft(), a.topLeft() + QPoint(0, 11));
    QCOMPARE(another->bounds.topLeft(), b.topLeft() + QPoint(0, 11));
    QCOMPARE(WrittenPosition(state, another), written + QPoint(0, 11));
    // Left as far as the leftmost can go, the other no further than it.
    for (int n = 0; n < a.left() + 3; ++n)
      QTest::keyClick(focus, Qt::Key_Left);
    QCOMPARE(leftMost->bounds.left(), 0);
    QCOMPARE(another->bounds.left(), b.left() - a.left());
    QCOMPARE(state.history.stack().count(), steps + 1);
    QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo Move 2 Objects"));
    editor.c().undoAction->trigger();
    QCOMPARE(Working(state), before);
  }

  // An Arrange command on the selection, from the menu or its keys, is one undo step named
  // after it.
  void arrangeIsOneUndoStep_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+Alt+T") << true;
  }
  void arrangeIsOneUndoStep() {
    QFETCH(bool, byKeys);
    ActiveEditor editor;
    editor.open(skinFile);
    EditorState& state = editor.state();
    PageArea* panel = editor.c().pageArea;
    const std::vector<OverlayObject*> shapes = FreeShapes(state);
    QVERIFY(shapes.size() >= 3);
    const std::string before = Working(state);
    Click(panel, OnlyOver(state, shapes[0]));
    Click(panel, OnlyOver(state, shapes[1]), Qt::ControlModifier);
    Click(panel, OnlyOver(state, shapes[2]), Qt::ControlModifier);
    const int steps = state.history.stack().count();
    QAction* alignTop = editor.form.findChild<QAction*>("AlignTop");
    QVERIFY(alignTop);
    if (byKeys)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_T,
                      Qt::ControlModifier | Qt::AltModifier);
    else
      alignTop->trigger();
    for (int n = 1; n < 3; ++n) {
      QCOMPARE(shapes[n]->bounds.top(), shapes[0]->bounds.top());
      QCOMPARE(QString::fromStdString(Value(state, shapes[n]->elementPath.toStdString(), "Y")),
               QString::number(shapes[0]->bounds.top()));
    }
    QCOMPARE(state.history.stack().count(), steps + 1);
    QCOMPARE(editor.c().undoAction->text(), QStringLiteral("Undo Align Top"));
    editor.c().undoAction->trigger();
    QCOMPARE(Working(state), before);
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

}  // namespace pavona

QTEST_MAIN(pavona::MultiSelectionTest)
#include "test_multi_selection.moc"
