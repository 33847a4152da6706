// Lining up selected objects: each arrangement on a small layout, checked in the document.
#include <QTest>

#include "editing/arrange.h"
#include "editing_fixture.h"

namespace pavona {

namespace {

// The layout of every case: the key object A first, then B and C.
const QList<QRect> kLayout{QRect(100, 50, 40, 20), QRect(10, 200, 60, 30), QRect(300, 120, 20, 10)};

}  // namespace

class ArrangeTest : public QObject {
  Q_OBJECT

 private slots:
  void arrangements_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("selected");  // the first objects of the layout
    QTest::addColumn<QList<QRect>>("expected");
    const auto row = [](const char* name, Arrangement arrangement, int selected,
                        const QList<QRect>& expected) {
      QTest::newRow(name) << int(arrangement) << selected << expected;
    };
    const QRect a = kLayout[0];
    row("left", Arrangement::AlignLeft, 3, {a, QRect(100, 200, 60, 30), QRect(100, 120, 20, 10)});
    row("centre", Arrangement::AlignCentre, 3,
        {a, QRect(90, 200, 60, 30), QRect(110, 120, 20, 10)});
    row("right", Arrangement::AlignRight, 3, {a, QRect(80, 200, 60, 30), QRect(120, 120, 20, 10)});
    row("top", Arrangement::AlignTop, 3, {a, QRect(10, 50, 60, 30), QRect(300, 50, 20, 10)});
    row("middle", Arrangement::AlignMiddle, 3, {a, QRect(10, 45, 60, 30), QRect(300, 55, 20, 10)});
    row("bottom", Arrangement::AlignBottom, 3, {a, QRect(10, 40, 60, 30), QRect(300, 60, 20, 10)});
    // Sorted along the axis; the outermost stay, the gaps become equal (95 and 60).
    row("distribute across", Arrangement::DistributeHorizontally, 3,
        {QRect(165, 50, 40, 20), kLayout[1], kLayout[2]});
    row("distribute down", Arrangement::DistributeVertically, 3,
        {a, kLayout[1], QRect(300, 130, 20, 10)});
    row("two are not distributed", Arrangement::DistributeHorizontally, 2, kLayout);
    row("same width", Arrangement::SameWidth, 3,
        {a, QRect(10, 200, 40, 30), QRect(300, 120, 40, 10)});
    row("same height", Arrangement::SameHeight, 3,
        {a, QRect(10, 200, 60, 20), QRect(300, 120, 20, 20)});
    row("same size", Arrangement::SameSize, 3,
        {a, QRect(10, 200, 40, 20), QRect(300, 120, 40, 20)});
    // Alone, an object lines up with the page picture (800 x 480).
    row("alone right", Arrangement::AlignRight, 1,
        {QRect(760, 50, 40, 20), kLayout[1], kLayout[2]});
    row("alone middle", Arrangement::AlignMiddle, 1,
        {QRect(100, 230, 40, 20), kLayout[1], kLayout[2]});
  }
  void arrangements() {
    QFETCH(int, arrangement);
    QFETCH(int, selected);
    QFETCH(QList<QRect>, expected);
    EditSkin skin;
    skin.build(GroupElement("A", kLayout[0]) + GroupElement("B", kLayout[1]) +
               GroupElement("C", kLayout[2]));
    std::vector<OverlayObject*> selection;
    for (int n = 1; n <= selected; ++n)
      selection.push_back(&skin.shape(QStringLiteral("Screen_%1").arg(n)));
    skin.state.canvas.setSelection(selection);
    Arrange(skin.state, static_cast<Arrangement>(arrangement));
    const char* names[] = {"A", "B", "C"};
    for (int n = 0; n < 3; ++n) {
      const QRect& r = expected[n];
      QCOMPARE(skin.shape(QStringLiteral("Screen_%1").arg(n + 1)).bounds, r);
      const QStringList written{skin.valueOf(names[n], "X"), skin.valueOf(names[n], "Y"),
                                skin.valueOf(names[n], "WIDTH"), skin.valueOf(names[n], "HEIGHT")};
      QCOMPARE(written, (QStringList{QString::number(r.left()), QString::number(r.top()),
                                     QString::number(r.width()), QString::number(r.height())}));
    }
  }

  // An icon lined up with a shape partly off the page stays on the canvas, as a drag keeps
  // it, and keeps its picture's size; it writes its own values.
  void iconStaysOnTheCanvasAndKeepsItsSize() {
    EditSkin skin;
    skin.build(GroupElement("A", QRect(780, 10, 60, 90)),
               "<I><ICONX>100</ICONX><ICONY>100</ICONY><ICONWIDTH>64</ICONWIDTH>"
               "<ICONHEIGHT>64</ICONHEIGHT></I>");
    OverlayObject* icon = skin.state.canvas.Create(ObjectKind::OverlayImage, kIconPrefix + "1");
    icon->elementPath = QStringLiteral("SCREENS_RADIO_I");
    icon->bounds = QRect(100, 100, 64, 64);
    icon->bindings = kImageBindings;
    skin.state.canvas.Place(icon);
    skin.state.canvas.setSelection({&skin.shape("Screen_1"), icon});
    Arrange(skin.state, Arrangement::AlignLeft);
    QCOMPARE(icon->bounds, QRect(800 - 64, 100, 64, 64));
    const auto iconValue = [&](const char* name) {
      return QString::fromUtf8(skin.element("SCREENS_RADIO_I").child(name).text().get());
    };
    QCOMPARE(iconValue("ICONX"), QString("736"));
    Arrange(skin.state, Arrangement::SameSize);
    QCOMPARE(icon->bounds.size(), QSize(64, 64));
    QCOMPARE(iconValue("ICONWIDTH"), QString("64"));
  }

  // Positions are rounded from the exact ones: the gaps differ by a pixel at most.
  void distributeRoundsEachPosition() {
    EditSkin skin;
    skin.build(GroupElement("A", QRect(0, 0, 10, 10)) + GroupElement("B", QRect(5, 0, 10, 10)) +
               GroupElement("C", QRect(6, 0, 10, 10)) + GroupElement("D", QRect(100, 0, 10, 10)));
    std::vector<OverlayObject*> selection;
    for (int n = 1; n <= 4; ++n)
      selection.push_back(&skin.shape(QStringLiteral("Screen_%1").arg(n)));
    skin.state.canvas.setSelection(selection);
    Arrange(skin.state, Arrangement::DistributeHorizontally);
    // 110 - 40 = 70 over three gaps: 23.33 each.
    QCOMPARE(skin.valueOf("B", "X"), QString("33"));
    QCOMPARE(skin.valueOf("C", "X"), QString("67"));
    QCOMPARE(skin.valueOf("D", "X"), QString("100"));
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::ArrangeTest)
#include "test_arrange.moc"
