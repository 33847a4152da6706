// Dragging with the mouse: the grab point's walk along the page edges, Shift-resizing, the
// image bounds, the two mixer drags and the release.
#include <QTest>

#include "editing/dragging.h"
#include "editing/mixer_copies.h"
#include "editing/selection.h"
#include "editing_fixture.h"

namespace pavona {

namespace {

// A move to a screen position; the canvas position only matters for resizes.
PointerAt At(int x, int y) {
  // Both positions are the same point; the Shift-resize test passes a separate canvas position
  // instead, since only resizes read it.
  return {QPoint(x, y), QPoint(x, y)};
}

}  // namespace

class DraggingTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row places a shape, presses at (200, 100) and moves the pointer through the list,
  // recording the top-left after each move; the page picture is 800 by 480.
  void moveWalksTheGrabPointAlongTheEdges_data() {
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QList<QPoint>>("pointer");
    QTest::addColumn<QList<QPoint>>("topLefts");
    // In the first row no step is taken, so the grab point stays at the press: y 95 is still above
    // it and the top stays 0, while y 101 gives 1. In the second row the step to y 80 moves the
    // grab point there, so y 95 gives 15.
    const QPoint grab(200, 100);
    // Held at the top, no step is taken: the travel counts from the press.
    QTest::newRow("held at the top and the left")
        << QRect(0, 10, 100, 50) << QList<QPoint>{{200, 80}, {200, 95}, {200, 101}}
        << QList<QPoint>{{0, 0}, {0, 0}, {0, 1}};
    // A horizontal step of 0 pixels is taken and moves the grab point.
    QTest::newRow("horizontal step of 0 moves the grab point")
        << QRect(50, 10, 100, 50) << QList<QPoint>{{200, 80}, {200, 95}}
        << QList<QPoint>{{50, 0}, {50, 15}};
    // A 50-high shape stops at 480 - 50 = 430. The step was taken, so the grab point moves to y
    // 200, and the pointer at 90 gives 430 - 110 = 320.
    QTest::newRow("bottom of the page picture")
        << QRect(50, 400, 100, 50) << QList<QPoint>{{200, 200}, {200, 90}}
        << QList<QPoint>{{50, 430}, {50, 320}};
    // The right edge works the same way: x 650 plus 100 of travel is held at 800 - 100 = 700, then
    // 10 back from the new grab point gives 690.
    QTest::newRow("right edge of the page picture")
        << QRect(650, 10, 100, 50) << QList<QPoint>{{300, 100}, {290, 100}}
        << QList<QPoint>{{700, 10}, {690, 10}};
  }
  void moveWalksTheGrabPointAlongTheEdges() {
    QFETCH(QRect, start);
    QFETCH(QList<QPoint>, pointer);
    QFETCH(QList<QPoint>, topLefts);
    EditSkin skin;
    skin.build(GroupElement("B", start));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint(200, 100));
    QList<QPoint> walked;
    for (const QPoint& p : pointer) {
      DragShape(skin.state, shape, At(p.x(), p.y()), false);
      walked << shape.bounds.topLeft();
    }
    QCOMPARE(walked, topLefts);
    QCOMPARE(skin.valueOf("B", "X"), QString::number(topLefts.last().x()));
    QCOMPARE(skin.valueOf("B", "Y"), QString::number(topLefts.last().y()));
  }

  // The canvas point lies inside the shape's corner (40, 30). An axis changes only where the point
  // is more than 20 inside; otherwise it keeps 100 by 50.
  void shiftResizesWhereThePointerIsMoreThan20Inside_data() {
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QSize>("size");
    QTest::newRow("width kept") << QPoint(15, 40) << QSize(100, 40);
    QTest::newRow("height kept") << QPoint(30, 20) << QSize(30, 50);
    QTest::newRow("smallest") << QPoint(21, 21) << QSize(21, 21);
    QTest::newRow("no upper limit") << QPoint(900, 700) << QSize(900, 700);
  }
  void shiftResizesWhereThePointerIsMoreThan20Inside() {
    QFETCH(QPoint, inside);
    QFETCH(QSize, size);
    EditSkin skin;
    skin.build(GroupElement("B", QRect(40, 30, 100, 50)));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint(500, 500));
    const QPoint canvas = QPoint(40, 30) + inside;
    // The screen position (1, 1) is ignored by a resize; only the canvas position sets the size,
    // and the grab point stays at the press.
    DragShape(skin.state, shape, {QPoint(1, 1), canvas}, true);
    QCOMPARE(shape.bounds, QRect(QPoint(40, 30), size));
    QCOMPARE(skin.state.grabPoint, QPoint(500, 500));
    QCOMPARE(skin.valueOf("B", "WIDTH"), QString::number(size.width()));
    QCOMPARE(skin.valueOf("B", "HEIGHT"), QString::number(size.height()));
    QCOMPARE(skin.panel().width.value(), QString::number(size.width()));
  }

  // A resize step leaves the grab point where the last move step put it: releasing Shift
  // makes the shape jump by the travel since then.
  void movingAfterAResizeJumpsByTheTravelSinceTheLastMove() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(100, 100, 50, 50)));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint(120, 120));
    // Moving 10 right from (120, 120) puts the grab point at (130, 120). The resize to (170, 160)
    // gives 60 by 60 from (110, 100) and keeps that grab point, so (175, 160) is a travel of (45,
    // 40), to (155, 140).
    DragShape(skin.state, shape, At(130, 120), false);
    QCOMPARE(shape.bounds.topLeft(), QPoint(110, 100));
    DragShape(skin.state, shape, At(170, 160), true);
    QCOMPARE(shape.bounds, QRect(110, 100, 60, 60));
    DragShape(skin.state, shape, At(175, 160), false);
    QCOMPARE(shape.bounds.topLeft(), QPoint(155, 140));
  }

  void movesDoNothingOutsideADrag() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(100, 100, 50, 50)));
    OverlayObject& shape = skin.shape("Screen_1");
    PressObject(skin.state, shape, QPoint(0, 0));
    // After EndDrag no drag is active, so a later move is ignored.
    EndDrag(skin.state);
    QVERIFY(!skin.state.dragActive);
    DragShape(skin.state, shape, At(30, 30), false);
    QCOMPARE(shape.bounds.topLeft(), QPoint(100, 100));
  }

  void imageMovesWithinTheCanvasAndRefusesResizing() {
    EditSkin skin;
    skin.build(GroupElement("B", QRect(1, 1, 30, 30)));
    // With a 640-wide picture, the image's limit is the canvas, not the picture.
    skin.state.pagePicture = QImage(640, 480, QImage::Format_RGB32);
    skin.load("<SCREENS><MAIN><ICONS><RADIO><ICONX>650</ICONX></RADIO></ICONS></MAIN></SCREENS>");
    OverlayObject* icon = skin.state.canvas.Create(ObjectKind::OverlayImage, "Icon_3");
    icon->elementPath = "SCREENS_MAIN_ICONS_RADIO";
    icon->setPicture(QImage(100, 40, QImage::Format_ARGB32));
    icon->bounds.moveTo(650, 100);
    skin.state.canvas.Place(icon);
    PressObject(skin.state, *icon, QPoint(10, 10));
    const QString markup =
        QString::fromStdString(ElementMarkup(skin.element("SCREENS_MAIN_ICONS_RADIO")));

    // Shift on an image changes neither its bounds nor its element's markup.
    DragImage(skin.state, *icon, {QPoint(500, 500), QPoint(750, 140)}, true);
    QCOMPARE(icon->bounds, QRect(650, 100, 100, 40));
    QCOMPARE(QString::fromStdString(ElementMarkup(skin.element("SCREENS_MAIN_ICONS_RADIO"))),
             markup);

    // A travel of (190, 20) from the press at (10, 10) would take x to 840; it is held at 700,
    // past the picture. ICONWIDTH is written even though the element had only ICONX.
    DragImage(skin.state, *icon, At(200, 30), false);
    QCOMPARE(icon->bounds.topLeft(), QPoint(700, 120));
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_RADIO", "ICONX"), std::string("700"));
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_RADIO", "ICONY"), std::string("120"));
    QCOMPARE(skin.value("SCREENS_MAIN_ICONS_RADIO", "ICONWIDTH"), std::string("100"));
    QCOMPARE(skin.panel().left.value(), QString("700"));
    DragImage(skin.state, *icon, At(-900, 2000), false);
    QCOMPARE(icon->bounds.topLeft(), QPoint(0, kCanvasHeight - 40));
  }

  // Dragging a copy spaces every row from the total horizontal travel and writes MIXERSPACE
  // through the field; dragging back restores it.
  void copyDragSpacesEveryRow() {
    EditSkin skin;
    skin.buildChannels("Screen_6", "60");
    OverlayObject& copy = skin.shape("Screen_2_Copy1");
    // The travel from the press is (15, 40); only its 15 across counts, so the spacing goes from
    // 60 to 75.
    PressObject(skin.state, copy, QPoint(300, 300));
    DragChannelSpacing(skin.state, copy, At(315, 340));
    QCOMPARE(skin.panel().mixerSpacing.value(), QString("75"));
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("75"));
    for (const char* row : {"Screen_1", "Screen_2"}) {
      const OverlayObject& shape = skin.shape(row);
      for (int n = 1; n <= 3; ++n) {
        const OverlayObject& c = skin.shape(QString("%1_Copy%2").arg(row).arg(n));
        QCOMPARE(c.bounds.topLeft(), QPoint(shape.bounds.left() + 75 * n, shape.bounds.top()));
        QCOMPARE(c.companion(kLabelSuffix)->bounds.left(),
                 shape.companion(kLabelSuffix)->bounds.left() + 75 * n);
      }
    }
    // Respacing moves the copies, not the shapes: NAME keeps its X.
    QCOMPARE(skin.valueOf("NAME", "X"), QString("90"));
    // Back at the press the travel is zero, so the spacing returns to 60, and FADER's second copy
    // stands at 100 + 2 × 60 = 220.
    DragChannelSpacing(skin.state, copy, At(300, 300));
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("60"));
    QCOMPARE(skin.shape("Screen_1_Copy2").bounds.left(), 220);
  }

  // Dragging a channel shape moves its label and copies by the same travel and writes only
  // the shape's own values.
  void channelShapeDragMovesItsRow() {
    EditSkin skin;
    skin.state.pageKey = "Screen_8";
    skin.build(GroupElement("A", QRect(100, 50, 40, 200)) + GroupElement("B", QRect(10, 10, 5, 5)) +
                   GroupElement("C", QRect(90, 260, 60, 20)),
               "<MIXERSPACE>-40</MIXERSPACE>");
    MakeMixerCopies(skin.state);
    OverlayObject& shape = skin.shape("Screen_1");
    QCOMPARE(shape.bindings.move, MouseHandler::DragChannel);
    QList<QRect> copies;
    for (int n = 1; n <= 5; ++n)
      copies << skin.shape(QString("Screen_1_Copy%1").arg(n)).bounds;
    // With a spacing of -40 the copies step leftwards, so the fifth is at 100 - 200.
    QCOMPARE(copies.last().left(), 100 - 5 * 40);

    // The label is pressed and dragged first, then the shape. Both moves count from the one press,
    // so the total travel is (20, 10).
    PressObject(skin.state, *shape.companion(kLabelSuffix), QPoint(400, 400));
    DragChannel(skin.state, *shape.companion(kLabelSuffix), At(410, 405));
    DragChannel(skin.state, shape, At(420, 410));
    QCOMPARE(shape.bounds.topLeft(), QPoint(120, 60));
    for (int n = 1; n <= 5; ++n) {
      const OverlayObject& c = skin.shape(QString("Screen_1_Copy%1").arg(n));
      QCOMPARE(c.bounds, copies[n - 1].translated(20, 10));
    }
    QCOMPARE(skin.valueOf("A", "X"), QString("120"));
    QCOMPARE(skin.valueOf("A", "Y"), QString("60"));
    // Neither C nor the page's MIXERSPACE is written.
    QCOMPARE(skin.valueOf("C", "X"), QString("90"));
    QCOMPARE(skin.pageValue("MIXERSPACE"), QString("-40"));
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::DraggingTest)
#include "test_dragging.moc"
