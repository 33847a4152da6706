// Writing geometry back: which values each kind of object writes, and the mixer copies that
// are never written.
#include <QTest>

#include "editing/geometry_write.h"
#include "editing/mixer_copies.h"
#include "editing/selection.h"
#include "editing_fixture.h"
#include "overlay/page_walk.h"
#include "pages/menu_objects.h"

namespace pavona {

class GeometryWriteTest : public QObject {
  Q_OBJECT

 private slots:
  void plainShapeWritesBoundsAndTheOffsetRecord_data() {
    QTest::addColumn<QString>("xOffset");
    QTest::addColumn<QString>("yOffset");
    QTest::addColumn<QString>("markup");
    QTest::newRow("offsets") << "3"
                             << "-2"
                             << "<B><X>120</X><Y>45</Y><WIDTH>80</WIDTH><HEIGHT>30</HEIGHT>"
                                "<XOFFSET>3</XOFFSET><YOFFSET>-2</YOFFSET></B>";
    // When both offsets in the record are empty, no XOFFSET or YOFFSET tags are written at all.
    QTest::newRow("empty offset record")
        << ""
        << ""
        << "<B><X>120</X><Y>45</Y><WIDTH>80</WIDTH><HEIGHT>30</HEIGHT></B>";
  }
  void plainShapeWritesBoundsAndTheOffsetRecord() {
    QFETCH(QString, xOffset);
    QFETCH(QString, yOffset);
    QFETCH(QString, markup);
    EditSkin skin;
    // The element starts with only X=1. The expected markup shows X replaced by the bounds and
    // WIDTH, HEIGHT and the offset values added.
    skin.build("<B><X>1</X></B>");
    OverlayObject& shape = skin.shape("Screen_1");
    shape.bounds = QRect(120, 45, 80, 30);
    skin.state.canvas.setSelected(&shape);
    // The offset companion holds X in its text and Y in recordY. The expected markup takes 3 and
    // -2 from here, not the 91 and 92 put in the panel.
    shape.companion(kOffsetSuffix)->setText(xOffset);
    shape.companion(kOffsetSuffix)->recordY = yOffset;
    // The offsets come from the shape's record, whatever the panel's fields show.
    skin.panel().xOffset.onChange = nullptr;
    skin.panel().yOffset.onChange = nullptr;
    skin.panel().xOffset.Set(QStringLiteral("91"));
    skin.panel().yOffset.Set(QStringLiteral("92"));
    // With all four onChange handlers cleared, only WriteShapeGeometry can change the element
    // during this test.
    skin.panel().width.onChange = nullptr;
    skin.panel().height.onChange = nullptr;
    WriteShapeGeometry(skin.state, shape);
    QCOMPARE(QString::fromStdString(ElementMarkup(skin.element("SCREENS_RADIO_G_B"))), markup);
  }

  // Only the four values of the area's own kind; the element's X stays.
  void gpsAreasWriteTheirTurnByTurnValues() {
    EditSkin skin;
    skin.state.pageKey = "Screen_19";
    skin.state.pageRecord = "SCREENS_GPS_MAINGPS_SECONDARY,fullgps_off_secondary_turn.png";
    skin.load(
        "<SCREENS><GPS><MAINGPS><SECONDARY><G><MAP><X>1</X></MAP></G></SECONDARY></MAINGPS>"
        "</GPS></SCREENS>");
    // One element path yields two shapes here, the map as Screen_1 and the list as Screen_2. Both
    // write to that same element.
    BuildScreenObjects(skin.state, kScreenPrefix, {"SCREENS_GPS_MAINGPS_SECONDARY_G_MAP"});
    OverlayObject& map = skin.shape("Screen_1");
    OverlayObject& list = skin.shape("Screen_2");
    map.bounds = QRect(10, 20, 300, 200);
    list.bounds = QRect(400, 20, 200, 100);
    PressObject(skin.state, map, QPoint());
    WriteShapeGeometry(skin.state, map);
    PressObject(skin.state, list, QPoint());
    WriteShapeGeometry(skin.state, list);
    const std::string path = "SCREENS_GPS_MAINGPS_SECONDARY_G_MAP";
    QCOMPARE(skin.value(path, "X"), std::string("1"));
    QStringList written;
    // The map writes the TURNBYTURNMAP values and the list writes the TURNBYTURNLISTVIEW values.
    // Each value comes from its own bounds, such as 400 for the list's x.
    for (const char* name : {"TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH",
                             "TURNBYTURNMAPHEIGHT", "TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY",
                             "TURNBYTURNLISTVIEWWIDTH", "TURNBYTURNLISTVIEWHEIGHT"})
      written << QString::fromStdString(skin.value(path, name));
    QCOMPARE(written, (QStringList{"10", "20", "300", "200", "400", "20", "200", "100"}));
    QVERIFY(!skin.element(path).child("XOFFSET"));
  }

  // A menu button is shown and written relative to the menu origin; the picture writes the
  // origin itself.
  void menuButtonAndPictureWriteRelativeToTheOrigin() {
    EditSkin skin;
    skin.state.pageKey = "Screen_0";
    skin.state.pageRecord = "SCREENS_MAIN,main_off.png";
    skin.state.objectBox.menu = true;
    skin.picture("Screens/menu_off.png", 300, 60);
    skin.load(
        "<SCREENS><MAIN><MENU><X>100</X><Y>380</Y><BUTTONS><BUTTON1><X>30</X><Y>20</Y>"
        "<WIDTH>50</WIDTH><HEIGHT>30</HEIGHT></BUTTON1></BUTTONS></MENU></MAIN></SCREENS>");
    skin.state.objectPathList = PageWalk(skin.state.document, "SCREENS_MAIN", false);
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    OverlayObject& picture = skin.shape(kMenuPictureName);
    // The button is owned by the menu picture. It is shown at origin plus its own value:
    // 100+30=130 across and 380+20=400 down.
    OverlayObject& button = *picture.findOwned("MENU_1");
    QCOMPARE(button.bounds.topLeft(), QPoint(130, 400));

    PressObject(skin.state, button, QPoint());
    // The panel shows the button's own values, 30 and 20, not the 130 and 400 on screen.
    QCOMPARE(skin.panel().left.value(), QString("30"));
    QCOMPARE(skin.panel().top.value(), QString("20"));
    skin.panel().top.Set("12");
    ApplyTopField(skin.state);
    // Setting top to 12 places the button at 380+12=392, while the document stores the relative
    // 12.
    QCOMPARE(button.bounds.top(), 392);
    QCOMPARE(skin.value("SCREENS_MAIN_MENU_BUTTONS_BUTTON1", "Y"), std::string("12"));
    QVERIFY(!skin.element("SCREENS_MAIN_MENU_BUTTONS_BUTTON1").child("XOFFSET"));

    PressObject(skin.state, picture, QPoint());
    picture.bounds.moveTo(0, 380);
    // The picture writes the menu origin itself, so WIDTH and HEIGHT come from the 300 by 60
    // picture.
    WriteImageGeometry(skin.state, picture);
    QStringList origin;
    for (const char* name : {"X", "Y", "WIDTH", "HEIGHT"})
      origin << QString::fromStdString(skin.value("SCREENS_MAIN_MENU", name));
    QCOMPARE(origin, (QStringList{"0", "380", "300", "60"}));
  }

  void mixerCopyCountsByPage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<int>("count");
    // The copy counts depend on the page. Screen_6 copies the first two shapes three times,
    // Screen_7 nine times, and Screen_8 copies Screen_1 and Screen_3 five times. Other pages get
    // no copies.
    QTest::newRow("Screen_6") << "Screen_6" << QStringList{"Screen_1", "Screen_2"} << 3;
    QTest::newRow("Screen_7") << "Screen_7" << QStringList{"Screen_1", "Screen_2"} << 9;
    QTest::newRow("Screen_8") << "Screen_8" << QStringList{"Screen_1", "Screen_3"} << 5;
    QTest::newRow("other page") << "Screen_5" << QStringList{} << 0;
  }
  void mixerCopyCountsByPage() {
    QFETCH(QString, key);
    QFETCH(QStringList, copied);
    QFETCH(int, count);
    EditSkin skin;
    skin.state.pageKey = key;
    skin.build(GroupElement("A", QRect(100, 50, 20, 20)) + GroupElement("B", QRect(0, 0, 9, 9)) +
                   GroupElement("C", QRect(5, 300, 30, 10), "<ENABLETEXT>False</ENABLETEXT>"),
               "<MIXERSPACE>60</MIXERSPACE>");
    // The markup is taken before copying, so the check at the end can show the copies added
    // nothing to the document.
    const std::string before = ElementMarkup(skin.element("SCREENS_RADIO"));
    MakeMixerCopies(skin.state);
    QStringList expected;
    for (const QString& shape : copied)
      for (int n = 1; n <= count; ++n)
        expected << QString("%1_Copy%2").arg(shape).arg(n);
    QStringList copies = skin.canvasNames().filter("_Copy");
    QCOMPARE(copies, expected);
    for (const QString& name : copies) {
      const OverlayObject& copy = skin.shape(name);
      // A name such as Screen_1_Copy2 splits into the source shape Screen_1 and n=2.
      const OverlayObject& shape = skin.shape(name.section("_Copy", 0, 0));
      const int n = name.section("_Copy", 1).toInt();
      // Each copy is shifted right by MIXERSPACE times n. With spacing 60, Copy2 of a shape at
      // x=100 sits at x=220, with the same y and size.
      QCOMPARE(copy.bounds, shape.bounds.translated(60 * n, 0));
      QCOMPARE(copy.companion(kLabelSuffix)->visible, shape.companion(kLabelSuffix)->visible);
      QCOMPARE(copy.companion(kLabelSuffix)->text(), shape.companion(kLabelSuffix)->text());
    }
    // The copies are never written.
    QCOMPARE(ElementMarkup(skin.element("SCREENS_RADIO")), before);
  }

  void missingOrBadMixerSpace() {
    EditSkin skin;
    skin.state.pageKey = "Screen_6";
    // An empty MIXERSPACE makes no copies and raises no error, and the shape keeps the DragShape
    // move binding.
    skin.build(GroupElement("A", QRect(1, 1, 20, 20)) + GroupElement("B", QRect(1, 1, 20, 20)),
               "<MIXERSPACE></MIXERSPACE>");
    MakeMixerCopies(skin.state);
    QVERIFY(skin.canvasNames().filter("_Copy").isEmpty());
    QCOMPARE(skin.shape("Screen_1").bindings.move, MouseHandler::DragShape);
    // A lone "-" does raise the integer error from MakeMixerCopies, and no copies are left behind.
    WriteValue(skin.element("SCREENS_RADIO"), "MIXERSPACE", "-");
    QCOMPARE(ErrorOf([&] { MakeMixerCopies(skin.state); }),
             QString("'-' is not a valid integer value"));
    QVERIFY(skin.canvasNames().filter("_Copy").isEmpty());
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::GeometryWriteTest)
#include "test_geometry_write.moc"
