// The screen builder: shapes with their labels and records, the page variants, the GPS area
// pair and where a failing value stops the build.
#include <QFontMetrics>
#include <QTest>

#include "overlay/label_placement.h"
#include "overlay/object_names.h"
#include "pages/screen_objects.h"
#include "state_fixture.h"

using namespace pavona;

namespace {

// A main screen whose one group holds the given elements.
QString MainPage(const QString& elements) {
  return "<SCREENS><MAIN><WIDTH>800</WIDTH><GROUP>" + elements + "</GROUP></MAIN></SCREENS>";
}

// Turns bare element names into the paths that the builder reads, by adding the prefix of the
// group that MainPage writes. For example, "VOLUME" becomes "SCREENS_MAIN_GROUP_VOLUME", so each
// name must match an element inside that group.
std::vector<std::string> Entries(std::initializer_list<const char*> names) {
  std::vector<std::string> paths;
  for (const char* name : names)
    paths.push_back(std::string("SCREENS_MAIN_GROUP_") + name);
  return paths;
}

}  // namespace

class ScreenObjectsTest : public QObject {
  Q_OBJECT

 private slots:
  void shapeTakesItsElementsValues() {
    StateFixture skin;
    skin.load(MainPage(
        "<VOLUME><X>100</X><Y>50</Y><WIDTH>80</WIDTH><HEIGHT>30</HEIGHT><XOFFSET>10</XOFFSET>"
        "<ALIGN>Right</ALIGN><FONTNAME>Arial</FONTNAME><FONTSIZE>14</FONTSIZE>"
        "<FONTSTYLE>BOLD|ITALIC</FONTSTYLE><FONTCOLOR>#FF0000</FONTCOLOR></VOLUME>"));
    // Shapes are named Screen_1, Screen_2 and so on, in the order of the entries.
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"VOLUME"}));

    OverlayObject* shape = skin.object("Screen_1");
    QVERIFY(shape);
    QCOMPARE(shape->kind(), ObjectKind::ButtonShape);
    QCOMPARE(shape->title, QString("VOLUME"));
    QCOMPARE(shape->elementPath, QString("SCREENS_MAIN_GROUP_VOLUME"));
    // The shape's bounds come straight from X, Y, WIDTH and HEIGHT, giving 100, 50, 80 x 30.
    QCOMPARE(shape->bounds, QRect(100, 50, 80, 30));
    QVERIFY(shape->showTooltip && shape->visible && shape->enabled);
    QCOMPARE(shape->bindings.move, MouseHandler::DragShape);
    // After the build, the selection rests on the shape built last, which here is the only one.
    QCOMPARE(skin.state.canvas.selected(), shape);
    // XOFFSET 10 is kept as the current X offset. Without a YOFFSET element, the Y offset is 0.
    QCOMPARE(skin.state.currentXOffset, 10);
    QCOMPARE(skin.state.currentYOffset, 0);

    OverlayObject* label = shape->companion(kLabelSuffix);
    QVERIFY(label);
    QCOMPARE(label->text(), QString("VOLUME"));
    QCOMPARE(label->textEnableState, kTextVoidEnable);
    QVERIFY(label->visible);
    QCOMPARE(label->font().family(), QString("Arial"));
    // FONTSIZE 14 in the skin comes out as a pixel size of 19 on the label font.
    QCOMPARE(label->font().pixelSize(), 19);
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->textColour, QColor(255, 0, 0));
    QCOMPARE(label->bindings.press, MouseHandler::PressObject);
    // The label is as wide as its text measured in its own font, not as wide as the shape.
    QCOMPARE(label->bounds.width(), QFontMetrics(label->font()).horizontalAdvance("VOLUME"));
    // Right-aligned: the right edge at the shape's right edge - 5 + the X offset.
    QCOMPARE(label->bounds.left() + label->bounds.width(), 100 + 80 - 5 + 10);
    // The label is centred vertically on the shape: its centre is 50 + 30 / 2 = 65, so its top is
    // 65 less half the label height.
    QCOMPARE(label->bounds.top(), 50 + 15 - label->bounds.height() / 2);

    OverlayObject* align = shape->companion(kAlignSuffix);
    QVERIFY(align);
    QCOMPARE(align->text(), QString("Right"));
    OverlayObject* offset = shape->companion(kOffsetSuffix);
    QCOMPARE(offset->text(), QString("10"));
    // The offset record keeps the Y offset as text, and an absent YOFFSET gives "0".
    QCOMPARE(offset->recordY, QString("0"));
    QVERIFY(!offset->visible);
    // Shape, then its label in front, then the hidden record; the AlignRecord is never placed.
    QCOMPARE(skin.stackNames(), QStringList({"Screen_1", "Screen_1_Label", "Screen_1_OffSet"}));
  }

  void labelValuesStartAfreshForEveryEntry() {
    StateFixture skin;
    skin.load(MainPage(
        "<A><X>0</X><Y>0</Y><FONTNAME>Arial</FONTNAME><FONTSIZE>14</FONTSIZE><YOFFSET>4</YOFFSET>"
        "<ALIGN>left</ALIGN></A><B><X>1</X></B>"));
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"A", "B"}));
    OverlayObject* second = skin.object("Screen_2");
    const QFont font = second->companion(kLabelSuffix)->font();
    // Entry B has no FONTNAME or FONTSIZE, so its label falls back to the canvas font and does not
    // inherit A's Arial 14.
    QCOMPARE(font.family(), CanvasFont().family());
    QCOMPARE(font.pixelSize(), kCanvasFontPixels);
    // A's ALIGN does not carry over either: an entry without ALIGN gets no align record at all.
    QVERIFY(second->companion(kAlignSuffix) == nullptr);
    // A's YOFFSET 4 does not carry over: B's offset record shows "0".
    QCOMPARE(second->companion(kOffsetSuffix)->recordY, QString("0"));
    // The offsets of the last shape built are left behind.
    QCOMPARE(skin.state.currentYOffset, 0);
    // Values it lacks keep the defaults: 65 x 65 at 0, 0.
    QCOMPARE(second->bounds, QRect(1, 0, 65, 65));
  }

  // ENABLETEXT is read without regard to case. True shows the label only when the fonts box is on.
  // False hides it even when that box is on. An absent or empty value gives the void state, and
  // the label is shown whatever the box holds.
  void textEnableState_data() {
    QTest::addColumn<QString>("enableText");
    QTest::addColumn<bool>("fontsBox");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("shown");
    QTest::newRow("true, fonts on")
        << "<ENABLETEXT>True</ENABLETEXT>" << true << kTextEnable << true;
    QTest::newRow("true, fonts off")
        << "<ENABLETEXT>true</ENABLETEXT>" << false << kTextEnable << false;
    QTest::newRow("false, fonts on")
        << "<ENABLETEXT>False</ENABLETEXT>" << true << kTextNoEnable << false;
    QTest::newRow("absent, fonts off") << "" << false << kTextVoidEnable << true;
    QTest::newRow("empty, fonts off") << "<ENABLETEXT/>" << false << kTextVoidEnable << true;
  }
  void textEnableState() {
    QFETCH(QString, enableText);
    QFETCH(bool, fontsBox);
    StateFixture skin;
    // The fonts box is set before the build, because label visibility is decided while the label
    // is built.
    skin.state.objectBox.fonts = fontsBox;
    skin.load(MainPage("<A><X>5</X>" + enableText + "</A>"));
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"A"}));
    OverlayObject* label = skin.object("Screen_1")->companion(kLabelSuffix);
    QTEST(label->textEnableState, "state");
    QTEST(label->visible, "shown");
    // Only the label's visibility varies between rows; the shape stays visible in every one.
    QVERIFY(skin.object("Screen_1")->visible);
  }

  void labelShowsItsSampleTextPlacedByItsWidth() {
    StateFixture skin;
    skin.load(MainPage("<BUTTON1><X>0</X><WIDTH>200</WIDTH></BUTTON1>"));
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"BUTTON1"}));
    OverlayObject* label = skin.object("Screen_1")->companion(kLabelSuffix);
    // BUTTON1 has no text of its own in the skin, so its label shows the sample text "MEDIA".
    QCOMPARE(label->text(), QString("MEDIA"));
    const int width = QFontMetrics(label->font()).horizontalAdvance("MEDIA");
    QCOMPARE(label->bounds.width(), width);
    // The label is centred horizontally: 0 + 200 / 2 = 100 is the shape's centre, less half the
    // text width.
    QCOMPARE(label->bounds.left(), 100 - width / 2);
  }

  // The page record and page key select a GPS page, and only some of its entries become shapes.
  void hiddenVariantsAndMenuEntriesMakeNoShape() {
    StateFixture skin;
    skin.state.pageRecord = "SCREENS_GPS_MAINGPS,gps_off_turn.png";
    skin.state.pageKey = "Screen_13";
    skin.load(
        "<SCREENS><GPS><MAINGPS><G><A><X>1</X></A><SECONDARYMENU><X>2</X></SECONDARYMENU>"
        "<SPEED><X>3</X></SPEED><B><X>4</X></B><C><Y>5</Y></C></G></MAINGPS></GPS>"
        "<MAIN><MENU><BUTTONS><BUTTON1><X>9</X></BUTTON1></BUTTONS></MENU></MAIN></SCREENS>");
    BuildScreenObjects(
        skin.state, kScreenPrefix,
        {"SCREENS_GPS_MAINGPS_G_A", "SCREENS_GPS_MAINGPS_G_SECONDARYMENU",
         "SCREENS_GPS_MAINGPS_G_SPEED", "SCREENS_GPS_MAINGPS_G_B", "SCREENS_GPS_MAINGPS_G_C",
         "SCREENS_MAIN_MENU_BUTTONS_BUTTON1", "SCREENS_GPS_MAINGPS_G_MISSING"});
    // Of the seven paths, only A and B make shapes. SECONDARYMENU, SPEED, C, the menu button and
    // the absent MISSING element are passed over without an error and without using up a number,
    // so B becomes Screen_2.
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1", "Screen_2"}));
    QCOMPARE(skin.object("Screen_1")->title, QString("A"));
    QCOMPARE(skin.object("Screen_2")->title, QString("B"));
  }

  // Each entry on a secondary GPS page yields two shapes, a map and a list, so two entries give
  // four.
  void secondaryEntriesBecomeTheGpsAreaPair() {
    StateFixture skin;
    skin.state.pageRecord = "SCREENS_GPS_MAINGPS_SECONDARY,fullgps_off_secondary_turn.png";
    skin.state.pageKey = "Screen_19";
    // The X offset is preset to check that building the pair leaves it untouched.
    skin.state.currentXOffset = 33;
    skin.load(
        "<SCREENS><GPS><MAINGPS><SECONDARY><G><MAP><X>1</X><FONTNAME>Arial</FONTNAME>"
        "<TURNBYTURNMAPX>10</TURNBYTURNMAPX><TURNBYTURNMAPY>20</TURNBYTURNMAPY>"
        "<TURNBYTURNMAPWIDTH>300</TURNBYTURNMAPWIDTH><TURNBYTURNMAPHEIGHT>200</TURNBYTURNMAPHEIGHT>"
        "<TURNBYTURNLISTVIEWX>400</TURNBYTURNLISTVIEWX>"
        "<ENABLETEXT>false</ENABLETEXT></MAP><PLAIN><X>5</X></PLAIN>"
        "</G></SECONDARY></MAINGPS></GPS></SCREENS>");
    BuildScreenObjects(
        skin.state, kScreenPrefix,
        {"SCREENS_GPS_MAINGPS_SECONDARY_G_MAP", "SCREENS_GPS_MAINGPS_SECONDARY_G_PLAIN"});

    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1", "Screen_2", "Screen_3", "Screen_4"}));
    OverlayObject* map = skin.object("Screen_1");
    OverlayObject* list = skin.object("Screen_2");
    // The entry's own X of 1 plays no part here: each shape of the pair is named and placed by its
    // own prefixed values.
    QCOMPARE(map->title, QString("TURNBYTURNMAP"));
    QCOMPARE(list->title, QString("TURNBYTURNLISTVIEW"));
    // Both shapes of the pair point at the same skin element.
    QCOMPARE(map->elementPath, list->elementPath);
    QCOMPARE(map->bounds, QRect(10, 20, 300, 200));
    // The list has only an X of 400, so it keeps Y 0 and the 65 x 65 default size.
    QCOMPARE(list->bounds, QRect(400, 0, 65, 65));
    OverlayObject* mapLabel = map->companion(kLabelSuffix);
    QCOMPARE(mapLabel->text(), QString("TURNBYTURNMAP"));
    // The pair's label ignores the entry's FONTNAME and uses the canvas font.
    QCOMPARE(mapLabel->font().family(), CanvasFont().family());
    QCOMPARE(mapLabel->textEnableState, kTextNoEnable);
    QVERIFY(!mapLabel->visible);
    // The map label is centred on the map: 10 + 300 / 2 = 160, less half the text width.
    QCOMPARE(mapLabel->bounds.left(), 10 + 150 - mapLabel->bounds.width() / 2);
    // The offset record reads "0" even though the X offset stays at 33.
    QCOMPARE(map->companion(kOffsetSuffix)->text(), QString("0"));
    // An entry lacking the area values gives two 65 x 65 shapes at 0, 0.
    QCOMPARE(skin.object("Screen_3")->bounds, QRect(0, 0, 65, 65));
    QCOMPARE(skin.object("Screen_4")->bounds, QRect(0, 0, 65, 65));
    QCOMPARE(skin.state.currentXOffset, 33);
    // As with single shapes, the selection ends on the last shape built.
    QCOMPARE(skin.state.canvas.selected(), skin.object("Screen_4"));
  }

  // The rows whose shape is not placed fail on X or WIDTH, which are read before the shape reaches
  // the canvas. The colour, truth value and font size rows fail later, after the shape is already
  // placed.
  void failingValueStopsTheBuildWhereItIs_data() {
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("shapePlaced");
    // NEXT has no X, so reading it gives an empty text, and that fails as an integer.
    QTest::newRow("X only inside another name") << "<NEXT><Y>1</Y></NEXT>"
                                                << "'' is not a valid integer value" << false;
    QTest::newRow("width not a number") << "<NEXT><X>1</X><WIDTH>8O</WIDTH></NEXT>"
                                        << "'8O' is not a valid integer value" << false;
    // The value fits neither a 32-bit int nor the integer check, so it is reported rather than
    // wrapped.
    QTest::newRow("number beyond int") << "<NEXT><X>99999999999</X></NEXT>"
                                       << "'99999999999' is not a valid integer value" << false;
    QTest::newRow("empty colour") << "<NEXT><X>1</X><FONTCOLOR/></NEXT>"
                                  << "Invalid Color string" << true;
    QTest::newRow("bad colour") << "<NEXT><X>1</X><FONTCOLOR>#12345G</FONTCOLOR></NEXT>"
                                << "Invalid Color string" << true;
    QTest::newRow("bad truth value") << "<NEXT><X>1</X><ENABLETEXT>yes</ENABLETEXT></NEXT>"
                                     << "'yes' is not a valid boolean value" << true;
    QTest::newRow("bad font size") << "<NEXT><X>1</X><FONTSIZE>big</FONTSIZE></NEXT>"
                                   << "'big' is not a valid integer value" << true;
  }
  void failingValueStopsTheBuildWhereItIs() {
    QFETCH(QString, failing);
    QFETCH(bool, shapePlaced);
    StateFixture skin;
    // FIRST and LAST surround the failing entry to show what is kept before the failure and what
    // is never reached after it.
    skin.load(MainPage("<FIRST><X>1</X></FIRST>" + failing + "<LAST><X>1</X></LAST>"));
    // ErrorOf runs the build and returns the message of the error it throws.
    const QString error = ErrorOf([&] {
      BuildScreenObjects(skin.state, kScreenPrefix, Entries({"FIRST", "NEXT", "LAST"}));
    });
    QTEST(error, "message");
    // FIRST is complete, down to its offset record, before NEXT fails.
    QVERIFY(skin.object("Screen_1")->companion(kOffsetSuffix));
    // The build stops at NEXT, so LAST never gets a shape.
    QVERIFY(skin.object("Screen_3") == nullptr);
    QCOMPARE(skin.stackNames().contains("Screen_2"), shapePlaced);
    // The selection stays on the failing shape only when it is on the canvas.
    QCOMPARE(skin.state.canvas.selected(), shapePlaced ? skin.object("Screen_2") : nullptr);
    // The failing shape never gets its offset record, whichever value fails.
    QVERIFY(!skin.stackNames().contains("Screen_2_OffSet"));
  }

  void readingAMissingValueCreatesItEmpty() {
    StateFixture skin;
    skin.load(MainPage("<NEXT><Y>1</Y></NEXT>"));
    QVERIFY_THROWS_EXCEPTION(SkinError,
                             BuildScreenObjects(skin.state, kScreenPrefix, Entries({"NEXT"})));
    // The failed lookup has still added an empty X child to the element, so the skin document is
    // changed even though the build threw.
    QVERIFY(skin.element("SCREENS_MAIN_GROUP_NEXT").child("X"));
    QCOMPARE(skin.value("SCREENS_MAIN_GROUP_NEXT", "X"), std::string());
  }

  void hugeValuesBuildWithoutOverflow() {
    StateFixture skin;
    skin.load(MainPage(
        "<A><X>2147483647</X><Y>-2147483648</Y><WIDTH>2147483647</WIDTH><HEIGHT>-5</HEIGHT>"
        "<XOFFSET>2147483647</XOFFSET><FONTSIZE>2147483647</FONTSIZE></A>"));
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"A"}));
    OverlayObject* shape = skin.object("Screen_1");
    // The coordinates are clamped to kCoordinateLimit in each direction instead of being left at
    // the int extremes.
    QCOMPARE(shape->bounds.left(), kCoordinateLimit);
    QCOMPARE(shape->bounds.top(), -kCoordinateLimit);
    // A negative height is kept as it stands; it is not clamped or made positive.
    QCOMPARE(shape->bounds.height(), -5);
    // The huge font size is clamped to kMaxLabelFontPixels.
    QCOMPARE(shape->companion(kLabelSuffix)->font().pixelSize(), kMaxLabelFontPixels);
    // The offset record keeps the full text of the X offset, unclamped.
    QCOMPARE(shape->companion(kOffsetSuffix)->text(), QString("2147483647"));
  }

  void buildingTwiceGivesTheSameNames() {
    StateFixture skin;
    skin.load(MainPage("<A><X>1</X></A><B><X>2</X></B>"));
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"A", "B"}));
    const QStringList first = skin.canvasNames();
    // Clearing the canvas is the only step between the two builds.
    skin.state.canvas.Clear();
    BuildScreenObjects(skin.state, kScreenPrefix, Entries({"A", "B"}));
    QCOMPARE(skin.canvasNames(), first);
    // Numbering starts again at Screen_1 after the clear, instead of carrying on from the first
    // build.
    QCOMPARE(first, QStringList({"Screen_1", "Screen_2"}));
  }
};

// QTEST_MAIN is used rather than the guiless form, because these tests measure text with
// QFontMetrics, which needs a GUI application.
QTEST_MAIN(ScreenObjectsTest)
#include "test_screen_objects.moc"
