// Collecting a page's element paths: depth rule, first level, and what the page build adds
// and removes.
#include <QTest>

#include "overlay/page_walk.h"
#include "pages/page_build.h"
#include "state_fixture.h"

using namespace pavona;

using Paths = std::vector<std::string>;

// Each walk row loads a page into a new fixture and compares PageWalk's paths in document order.
// The other cases check what BuildPageObjects does around the walk.
class PageWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void walk_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("firstLevel");
    QTest::addColumn<QStringList>("expected");
    const QString menuPage =
        "<SCREENS><MAIN><WIDTH>800</WIDTH><MENU><X>1</X><Y>2</Y><BUTTONS>"
        "<BUTTON1><X>1</X></BUTTON1><BUTTON2><X>2</X></BUTTON2></BUTTONS></MENU></MAIN></SCREENS>";
    // Without the first level, MENU at depth 1 is left out and the list starts at its BUTTONS.
    // With the first level, MENU leads the list.
    QTest::newRow("menu, without first level")
        << menuPage << false
        << QStringList{"SCREENS_MAIN_MENU_BUTTONS", "SCREENS_MAIN_MENU_BUTTONS_BUTTON1",
                       "SCREENS_MAIN_MENU_BUTTONS_BUTTON2"};
    QTest::newRow("menu, with first level")
        << menuPage << true
        << QStringList{"SCREENS_MAIN_MENU", "SCREENS_MAIN_MENU_BUTTONS",
                       "SCREENS_MAIN_MENU_BUTTONS_BUTTON1", "SCREENS_MAIN_MENU_BUTTONS_BUTTON2"};
    // Odd depths are collected unless they are text elements; even depths only with content.
    QTest::newRow("empty element at odd and even depth")
        << "<SCREENS><MAIN><G><EMPTY/><C><D/></C></G></MAIN></SCREENS>" << false
        << QStringList{"SCREENS_MAIN_G_C", "SCREENS_MAIN_G_C_D"};
    // Depth counts from the page. A, at depth 1, is left out; B, C and D each keep their whole
    // path joined by "_".
    QTest::newRow("four levels keep the full path")
        << "<SCREENS><MAIN><A><B><C><D><X>1</X></D></C></B></A></MAIN></SCREENS>" << false
        << QStringList{"SCREENS_MAIN_A_B", "SCREENS_MAIN_A_B_C", "SCREENS_MAIN_A_B_C_D"};
    // Grp is at depth 1 and is dropped. Btn keeps its spelling, and the comment node yields
    // nothing.
    QTest::newRow("names as spelt, comments passed over")
        << "<SCREENS><MAIN><Grp><!-- note --><Btn><X>1</X></Btn></Grp></MAIN></SCREENS>" << false
        << QStringList{"SCREENS_MAIN_Grp_Btn"};
    // When MAIN holds only text elements, the walk returns the page path alone.
    QTest::newRow("only values give the page itself")
        << "<SCREENS><MAIN><WIDTH>800</WIDTH><X>3</X></MAIN></SCREENS>" << false
        << QStringList{"SCREENS_MAIN"};
    // Even with the first level asked for and no MAIN element, the page path is the one entry.
    QTest::newRow("missing page gives the page itself")
        << "<SCREENS/>" << true << QStringList{"SCREENS_MAIN"};
  }
  void walk() {
    QFETCH(QString, page);
    QFETCH(bool, firstLevel);
    QFETCH(QStringList, expected);
    StateFixture skin;
    skin.load(page);
    QStringList got;
    for (const std::string& path : PageWalk(skin.state.document, "SCREENS_MAIN", firstLevel))
      got << QString::fromStdString(path);
    QCOMPARE(got, expected);
  }

  void pageBuildLeavesPictureBoxesOutAndCollectsThemApart() {
    StateFixture skin;
    skin.state.objectBox = {false, false, true, false};
    skin.load(
        "<SCREENS><MAIN><GROUP><BUTTON1><X>1</X></BUTTON1></GROUP>"
        "<PICTUREBOXES><HEADSET><X>5</X></HEADSET><SIGNAL><X>6</X></SIGNAL></PICTUREBOXES>"
        "</MAIN></SCREENS>");
    // The PICTUREBOXES children are taken out of objectPathList and collected into
    // pictureBoxPathList, in document order.
    BuildPageObjects(skin.state, "SCREENS_MAIN", {"SCREENS_MAIN"});
    QCOMPARE(skin.state.objectPathList, (Paths{"SCREENS_MAIN_GROUP_BUTTON1"}));
    QCOMPARE(skin.state.pictureBoxPathList,
             (Paths{"SCREENS_MAIN_PICTUREBOXES_HEADSET", "SCREENS_MAIN_PICTUREBOXES_SIGNAL"}));
  }

  void gpsPictureBoxesAreLeftOutToo() {
    StateFixture skin;
    skin.state.objectBox = {false, false, true, false};
    skin.state.pageKey = "Screen_11";
    skin.load(
        "<SCREENS><GPS><MAINGPS><PICTUREBOXES><COMPASS><X>1</X></COMPASS></PICTUREBOXES>"
        "<LABELS><SPEED><X>2</X></SPEED></LABELS></MAINGPS></GPS></SCREENS>");
    BuildPageObjects(skin.state, "SCREENS_GPS_MAINGPS", {"SCREENS_MAIN"});
    // The GPS page's own PICTUREBOXES are dropped from the object list too; only LABELS_SPEED
    // remains.
    QCOMPARE(skin.state.objectPathList, (Paths{"SCREENS_GPS_MAINGPS_LABELS_SPEED"}));
    // Collected on every page, and created when missing.
    QCOMPARE(skin.state.pictureBoxPathList, (Paths{"SCREENS_MAIN_PICTUREBOXES"}));
  }

  void mediaPageGetsItsVisualisationArea() {
    StateFixture skin;
    skin.state.objectBox = {false, false, true, false};
    skin.state.pageKey = "Screen_1";
    skin.load("<SCREENS><MEDIA><BUTTONS><PLAY><X>1</X></PLAY></BUTTONS></MEDIA></SCREENS>");
    BuildPageObjects(skin.state, "SCREENS_MEDIA", {"SCREENS_MAIN"});
    // On SCREENS_MEDIA the VISUALIZATION path is appended after the walked paths.
    QCOMPARE(skin.state.objectPathList,
             (Paths{"SCREENS_MEDIA_BUTTONS_PLAY", "SCREENS_MEDIA_VISUALIZATION"}));
    // Only that exact page.
    BuildPageObjects(skin.state, "SCREENS_MEDIAMANAGER", {"SCREENS_MAIN"});
    // SCREENS_MEDIAMANAGER has no element, so the list is just its page path, with nothing
    // appended.
    QCOMPARE(skin.state.objectPathList, (Paths{"SCREENS_MEDIAMANAGER"}));
  }
};

QTEST_MAIN(PageWalkTest)
#include "test_page_walk.moc"
