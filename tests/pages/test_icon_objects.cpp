// Icons paired with the icon files by order, and the corrections of ICONWIDTH and ICONHEIGHT.
#include <QTest>

#include "document/page_catalog.h"
#include "overlay/object_names.h"
#include "pages/icon_objects.h"
#include "state_fixture.h"

using namespace pavona;

namespace {

// These are the exact texts the scripted prompts receive when a width or height is corrected. The
// tests compare them whole and in order.
const QString kWidthMessage =
    "Velmora Skin Editor has detected an icon width that does not match the Skin.XML "
    "parameter, the XML code has been corrected.";
const QString kHeightMessage =
    "Velmora Skin Editor has detected an icon height that does not match the Skin.XML "
    "parameter, the XML code has been corrected.";

// Element paths from SCREENS_MAIN_BUTTONS_BUTTON1 up to BUTTON<count>, in the order the build
// visits them.
std::vector<std::string> Buttons(int count) {
  std::vector<std::string> paths;
  for (int n = 1; n <= count; ++n)
    paths.push_back("SCREENS_MAIN_BUTTONS_BUTTON" + std::to_string(n));
  return paths;
}

}  // namespace

class IconObjectsTest : public QObject {
  Q_OBJECT

  // The six main icon files, icon n being n * 8 pixels wide and 48 high.
  void writeIcons(StateFixture& skin) {
    // Files are written in MainIconFiles order, so an icon's width tells which file it got: 8 is
    // the first, 16 the second.
    int n = 1;
    for (const std::string& file : MainIconFiles())
      skin.picture("icons/" + QString::fromStdString(file), 8 * n++, 48);
  }

  void build(StateFixture& skin, const std::vector<std::string>& paths) {
    BuildIconObjects(skin.state, kIconPrefix, paths, MainIconFiles(), skin.state.iconsFolder);
  }

 private slots:
  void iconsArePairedWithFilesByOrder() {
    StateFixture skin;
    writeIcons(skin);
    // Only BUTTON1 and BUTTON4 carry an ICONX with a value. BUTTON4 has no ICONY, so its icon sits
    // at y 0.
    skin.load(
        "<SCREENS><MAIN><BUTTONS>"
        "<BUTTON1><ICONX>10</ICONX><ICONY>20</ICONY></BUTTON1>"
        "<BUTTON2><X>5</X></BUTTON2>"
        "<BUTTON3><ICONX></ICONX></BUTTON3>"
        "<BUTTON4><ICONX>30</ICONX></BUTTON4>"
        "</BUTTONS></MAIN></SCREENS>");
    // An object selected before the build stays selected afterwards, and the icons are appended
    // after it in creation order.
    OverlayObject* selected = skin.state.canvas.Create(ObjectKind::ButtonShape, "Screen_1");
    skin.state.canvas.setSelected(selected);
    build(skin, Buttons(4));

    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1", "Icon_1", "Icon_2"}));
    OverlayObject* first = skin.object("Icon_1");
    QCOMPARE(first->bounds, QRect(10, 20, 8, 48));  // media.png
    QCOMPARE(first->title, QString("Icon_1"));
    QCOMPARE(first->elementPath, QString("SCREENS_MAIN_BUTTONS_BUTTON1"));
    QVERIFY(first->transparent && first->showTooltip && first->visible);
    QCOMPARE(first->bindings.move, MouseHandler::DragImage);
    // An empty ICONX uses up no file: the second icon shows radio.png.
    QCOMPARE(skin.object("Icon_2")->bounds, QRect(30, 0, 16, 48));
    QCOMPARE(skin.state.canvas.selected(), selected);
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void sizesAreCorrectedWithAMessage_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // ICONWIDTH is compared as a number with the file's width (8 for the first icon), and
    // ICONHEIGHT with 48. 047 is 47, so it is rewritten to 48, while 008 equals 8 and keeps its
    // text with no message. Width is checked and reported before height.
    QTest::newRow("width only") << "<ICONWIDTH>50</ICONWIDTH><ICONHEIGHT>48</ICONHEIGHT>"
                                << QStringList{kWidthMessage} << "8"
                                << "48";
    QTest::newRow("both, width first") << "<ICONWIDTH>7</ICONWIDTH><ICONHEIGHT>047</ICONHEIGHT>"
                                       << QStringList{kWidthMessage, kHeightMessage} << "8"
                                       << "48";
    QTest::newRow("leading zero is equal")
        << "<ICONWIDTH>008</ICONWIDTH><ICONHEIGHT>48</ICONHEIGHT>" << QStringList{} << "008"
        << "48";
    QTest::newRow("no size values") << "" << QStringList{} << ""
                                    << "";
  }
  void sizesAreCorrectedWithAMessage() {
    QFETCH(QString, values);
    StateFixture skin;
    writeIcons(skin);
    skin.load("<SCREENS><MAIN><BUTTONS><BUTTON1><ICONX>1</ICONX>" + values +
              "</BUTTON1></BUTTONS></MAIN></SCREENS>");
    build(skin, Buttons(1));
    QTEST(skin.prompts.messages, "messages");
    const std::string path = "SCREENS_MAIN_BUTTONS_BUTTON1";
    QTEST(QString::fromStdString(skin.value(path, "ICONWIDTH")), "width");
    QTEST(QString::fromStdString(skin.value(path, "ICONHEIGHT")), "height");
    // With no size elements, nothing is added: the check does not create a missing ICONWIDTH.
    if (values.isEmpty())
      QVERIFY(!skin.element(path).child("ICONWIDTH"));
    // The document now matches: a second build says nothing more.
    skin.prompts.messages.clear();
    // The canvas is cleared so the second build starts from no objects, as the first did.
    skin.state.canvas.Clear();
    build(skin, Buttons(1));
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void errorsStopTheRun_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("placed");
    const QStringList six = {"Icon_1", "Icon_2", "Icon_3", "Icon_4", "Icon_5", "Icon_6"};
    // There are seven buttons but six main icon files, so the seventh lookup fails with index 6
    // after the six earlier icons are placed.
    QTest::newRow("seventh icon has no file") << 7 << ""
                                              << "List index out of bounds (6)" << six;
    // Each remaining row breaks the third button. Icon_1 and Icon_2 stay on the canvas, so objects
    // placed before the failure are kept.
    QTest::newRow("missing file") << 3 << "icons/xm.png"
                                  << "Cannot open file" << QStringList{"Icon_1", "Icon_2"};
    QTest::newRow("empty ICONY") << 3 << "<ICONY/>"
                                 << "'' is not a valid integer value"
                                 << QStringList{"Icon_1", "Icon_2"};
    QTest::newRow("bad ICONHEIGHT")
        << 3 << "<ICONHEIGHT>4 8</ICONHEIGHT>"
        << "'4 8' is not a valid integer value" << QStringList{"Icon_1", "Icon_2"};
  }
  void errorsStopTheRun() {
    QFETCH(int, count);
    QFETCH(QString, broken);
    QFETCH(QString, message);
    StateFixture skin;
    writeIcons(skin);
    if (broken.startsWith("icons/"))
      QVERIFY(QFile::remove(skin.dir.filePath(broken)));
    QString buttons;
    for (int n = 1; n <= count; ++n) {
      // The broken markup goes into BUTTON3 alone, and each button's ICONX is its own number, so
      // buttons 1 and 2 build normally.
      const QString extra = n == 3 && broken.startsWith('<') ? broken : QString();
      buttons += QString("<BUTTON%1><ICONX>%1</ICONX>%2</BUTTON%1>").arg(n).arg(extra);
    }
    skin.load("<SCREENS><MAIN><BUTTONS>" + buttons + "</BUTTONS></MAIN></SCREENS>");
    QString error;
    try {
      build(skin, Buttons(count));
    } catch (const SkinError& e) {
      error = e.what();
    }
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QTEST(skin.stackNames(), "placed");
  }

  // Each value in its own statement, in order: with two bad values the first one's text is
  // in the message, and nothing after it is read (created) or corrected.
  void valuesAreReadInOrder_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad ICONX and ICONY") << "<ICONX>left</ICONX><ICONY>top</ICONY>"
                                         << "'left' is not a valid integer value";
    // ICONYPOS holds ICONY within its name. Comparing the markup before and after shows that no
    // ICONY element is added.
    QTest::newRow("ICONY only inside another name") << "<ICONX>left</ICONX><ICONYPOS>1</ICONYPOS>"
                                                    << "'left' is not a valid integer value";
    // The width 50 is wrong, yet the bad height stops the build before any correction: the markup
    // stays unchanged and no message is shown.
    QTest::newRow("wrong width, bad height")
        << "<ICONX>1</ICONX><ICONWIDTH>50</ICONWIDTH><ICONHEIGHT>high</ICONHEIGHT>"
        << "'high' is not a valid integer value";
  }
  void valuesAreReadInOrder() {
    QFETCH(QString, values);
    QFETCH(QString, message);
    StateFixture skin;
    writeIcons(skin);
    skin.load("<SCREENS><MAIN><BUTTONS><BUTTON1>" + values +
              "</BUTTON1></BUTTONS></MAIN></SCREENS>");
    const pugi::xml_node button = skin.element("SCREENS_MAIN_BUTTONS_BUTTON1");
    const QString before = QString::fromStdString(ElementMarkup(button));
    QCOMPARE(ErrorOf([&] { build(skin, Buttons(1)); }), message);
    QCOMPARE(QString::fromStdString(ElementMarkup(button)), before);
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void iconFolderIsMatchedIgnoringCase() {
    StateFixture skin;
    skin.picture("Icons/MEDIA.PNG", 12, 12);
    // On disk the folder is Icons; here it is named icons with a trailing backslash. The 12 x 12
    // size shows MEDIA.PNG was still found.
    skin.state.iconsFolder = skin.state.skinFolder + "icons\\";
    skin.load(
        "<SCREENS><MAIN><BUTTONS><BUTTON1><ICONX>1</ICONX></BUTTON1></BUTTONS></MAIN></SCREENS>");
    build(skin, Buttons(1));
    QCOMPARE(skin.object("Icon_1")->bounds.size(), QSize(12, 12));
  }
};

QTEST_MAIN(IconObjectsTest)
#include "test_icon_objects.moc"
