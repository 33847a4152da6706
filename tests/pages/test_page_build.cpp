// A whole page build: the order of the builders, the Object Box, the logo on the first
// screen and a failing builder stopping the rest.
#include <QFileInfo>
#include <QTest>

#include "document/skin_error.h"

#include "document/page_catalog.h"
#include "overlay/element_values.h"
#include "overlay/object_names.h"
#include "pages/page_build.h"
#include "sample_skin_client/stress_skin.h"
#include "state_fixture.h"
#include "support/limited_child.h"

using namespace pavona;

namespace {

const char* const kMainScreen =
    "<SCREENS>"
    "<MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT>"
    "<MENU><X>100</X><Y>400</Y><BUTTONS><BUTTON1><X>0</X><Y>0</Y></BUTTON1></BUTTONS></MENU>"
    "<LOGO><X>5</X><Y>5</Y></LOGO>"
    "<MAINBUTTONS><BUTTON1><X>10</X><Y>10</Y><ICONX>12</ICONX><ICONY>12</ICONY></BUTTON1>"
    "<BUTTON2><X>20</X><Y>10</Y></BUTTON2></MAINBUTTONS>"
    "<PICTUREBOXES><HEADSET><X>1</X></HEADSET></PICTUREBOXES>"
    "</MAIN>"
    "<RADIO><BUTTONS><SEEK><X>3</X><Y>3</Y></SEEK></BUTTONS></RADIO>"
    "</SCREENS>";

const std::vector<std::string> kTab = {"SCREENS_MAIN", "SCREENS_RADIO"};

}  // namespace

class PageBuildTest : public QObject {
  Q_OBJECT

  // Writes xml as the skin file, loads it and shows its Radio page.
  void showRadioPage(StateFixture& skin, const QByteArray& xml) {
    QFile file(skin.dir.filePath("skin.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(xml), xml.size());
    file.close();
    skin.state.document.Load(file.fileName().toStdString());
    skin.state.pageKey = "Screen_1";
    skin.state.pageRecord = "SCREENS_RADIO,radio_off.png";
    BuildPageObjects(skin.state, "SCREENS_RADIO", kTab);
  }

  void prepare(StateFixture& skin, const char* xml = kMainScreen) {
    skin.picture("Logo.png", 40, 20);
    skin.picture("Screens/menu_off.png", 200, 50);
    skin.picture("icons/media.png", 16, 16);
    skin.picture("phoneicons/headset.png", 8, 8);
    skin.state.availableLogoFiles = {"Logo.Png"};
    skin.state.objectBox = {true, true, true, true};
    skin.load(xml);
  }

 private slots:
  void buildersRunInOrderAndStackSo() {
    StateFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    QCOMPARE(skin.canvasNames(),
             QStringList({"Logo_0", "Screen_1", "Screen_2", "Icon_1", "Phone_0", "MENU_0"}));
    QCOMPARE(skin.stackNames(),
             QStringList({"Logo_0", "Screen_1", "Screen_1_Label", "Screen_1_OffSet", "Screen_2",
                          "Screen_2_Label", "Screen_2_OffSet", "Icon_1", "Phone_0", "MENU_0",
                          "MENU_1_OffSet", "MENU_1_MenuOffSet", "MENU_1", "MENU_1_Label"}));
    QCOMPARE(skin.state.canvas.selected(), skin.object("MENU_0")->findOwned("MENU_1"));
    QCOMPARE(skin.state.pictureBoxPathList,
             std::vector<std::string>{"SCREENS_MAIN_PICTUREBOXES_HEADSET"});
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void objectBoxDecidesWhatIsBuilt_data() {
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QStringList>("built");
    QTest::newRow("none: only the logo") << false << false << false << QStringList{"Logo_0"};
    QTest::newRow("icons") << false << true << false << QStringList{"Logo_0", "Icon_1", "Phone_0"};
    QTest::newRow("buttons and menu")
        << true << false << true << QStringList{"Logo_0", "Screen_1", "Screen_2", "MENU_0"};
  }
  void objectBoxDecidesWhatIsBuilt() {
    QFETCH(bool, buttons);
    QFETCH(bool, icons);
    QFETCH(bool, menu);
    StateFixture skin;
    prepare(skin);
    skin.state.objectBox = {buttons, icons, true, menu};
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    QTEST(skin.canvasNames(), "built");
  }

  void otherPagesGetNoLogoPhoneIconsOrMenu() {
    StateFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    skin.state.pageKey = "Screen_1";
    skin.state.pageRecord = "SCREENS_RADIO,radio_off.png";
    BuildPageObjects(skin.state, "SCREENS_RADIO", kTab);
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1"}));
    QCOMPARE(skin.object("Screen_1")->title, QString("SEEK"));
    QCOMPARE(skin.state.canvas.selected(), skin.object("Screen_1"));
  }

  void dialogsNeverGetTheLogo() {
    StateFixture skin;
    prepare(skin,
            "<SCREENS><MAIN><LOGO><X>1</X><Y>1</Y></LOGO></MAIN></SCREENS>"
            "<DIALOGS><EXIT><BUTTONS><YES><X>1</X><Y>1</Y></YES></BUTTONS></EXIT></DIALOGS>");
    skin.state.pageKey = "Dialog_0";
    skin.state.pageRecord = "DIALOGS_EXIT,exit_off.png";
    BuildPageObjects(skin.state, "DIALOGS_EXIT", {"DIALOGS_EXIT"});
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1"}));
  }

  void aFailingBuilderStopsTheRest() {
    StateFixture skin;
    prepare(skin);
    WriteValue(skin.element("SCREENS_MAIN_MAINBUTTONS_BUTTON2"), "WIDTH", "huge");
    try {
      BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
      QFAIL("no error");
    } catch (const SkinError& e) {
      QCOMPARE(QString(e.what()), QString("'huge' is not a valid integer value"));
    }
    // The logo and the first shape stay; no icon, phone icon or menu was built.
    QCOMPARE(skin.stackNames(),
             QStringList({"Logo_0", "Screen_1", "Screen_1_Label", "Screen_1_OffSet"}));
    QCOMPARE(skin.state.objectPathList.size(), std::size_t{4});
  }

  // The builders share the elements the page walk found, but every entry still names the
  // element its path resolves to: a second element of one name, a group spelled in lower case
  // or a name holding "_" is not the element the walk met. Resolving those paths creates
  // elements once, at the first builder, and the later builders see what it created.
  void entriesNameTheElementsTheirPathsResolveTo_data() {
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QList<QPoint>>("shapes");  // the top left of Screen_1, Screen_2, ...
    QTest::addColumn<QList<QPoint>>("icons");
    QTest::addColumn<QString>("created");  // the containers below RADIO afterwards
    QTest::newRow("second of a name")
        << "<BUTTONS><SEEK><X>3</X><Y>4</Y><ICONX>5</ICONX><ICONY>6</ICONY></SEEK>"
           "<SEEK><X>30</X><Y>40</Y><ICONX>50</ICONX><ICONY>60</ICONY></SEEK></BUTTONS>"
        << QList<QPoint>{{3, 4}, {3, 4}} << QList<QPoint>{{5, 6}, {5, 6}}
        << "BUTTONS BUTTONS/SEEK BUTTONS/SEEK";
    QTest::newRow("group in lower case")
        << "<buttons><SEEK><X>3</X><Y>4</Y><ICONX>5</ICONX><ICONY>6</ICONY></SEEK></buttons>"
        << QList<QPoint>{} << QList<QPoint>{} << "BUTTONS BUTTONS/SEEK buttons buttons/SEEK";
    QTest::newRow("name holding _")
        << "<BUTTONS><SEEK_UP><X>3</X><Y>4</Y><ICONX>5</ICONX><ICONY>6</ICONY></SEEK_UP>"
           "</BUTTONS>"
        << QList<QPoint>{} << QList<QPoint>{}
        << "BUTTONS BUTTONS/SEEK BUTTONS/SEEK/UP BUTTONS/SEEK_UP";
  }
  void entriesNameTheElementsTheirPathsResolveTo() {
    QFETCH(QString, buttons);
    QFETCH(QList<QPoint>, shapes);
    QFETCH(QList<QPoint>, icons);
    QFETCH(QString, created);
    StateFixture skin;
    prepare(skin, qPrintable("<SCREENS><RADIO>" + buttons + "</RADIO></SCREENS>"));
    skin.picture("icons/radio.png", 16, 16);
    skin.state.pageKey = "Screen_1";
    skin.state.pageRecord = "SCREENS_RADIO,radio_off.png";
    BuildPageObjects(skin.state, "SCREENS_RADIO", kTab);

    QList<QPoint> shapesAt;
    QList<QPoint> iconsAt;
    for (const OverlayObject* object : skin.state.canvas.CanvasOwned())
      (object->isShape() ? shapesAt : iconsAt) << object->bounds.topLeft();
    QCOMPARE(shapesAt, shapes);
    QCOMPARE(iconsAt, icons);
    // Every element below RADIO by its path from there, each created at most once.
    QStringList below;
    std::vector<std::pair<pugi::xml_node, QString>> pending = {{skin.element("SCREENS_RADIO"), ""}};
    while (!pending.empty()) {
      const auto [parent, path] = pending.back();
      pending.pop_back();
      for (pugi::xml_node child : parent.children()) {
        const QString name = QString::fromUtf8(child.name());
        if (child.type() != pugi::node_element || IsTextElement(child))
          continue;
        below << (path.isEmpty() ? name : path + "/" + name);
        pending.push_back({child, below.back()});
      }
    }
    below.sort();
    QCOMPARE(below.join(' '), created);
  }

  // A page of 20,000 buttons side by side: every one is built, and the stacking order holds
  // each shape with its label and offset record right above it.
  void pageOfManyButtonsBuildsEveryOne() {
    constexpr int kButtons = 20000;
    StateFixture skin;
    showRadioPage(skin, WideRadioSkin(kButtons));

    QCOMPARE(skin.state.objectPathList.size(), std::size_t{kButtons});
    QCOMPARE(skin.state.canvas.CanvasOwned().size(), std::size_t{kButtons});
    const std::vector<OverlayObject*>& stack = skin.state.canvas.StackingOrder();
    QCOMPARE(stack.size(), std::size_t{3 * kButtons});
    for (std::size_t n = 0; n < kButtons; ++n) {
      const QString shape = "Screen_" + QString::number(n + 1);
      if (stack[3 * n]->name != shape || stack[3 * n + 1]->name != shape + "_Label" ||
          stack[3 * n + 2]->name != shape + "_OffSet")
        QFAIL(qPrintable("stacked out of order at " + shape));
    }
    const ElementValues last(skin.element("SCREENS_RADIO_BUTTONS_BUTTON20000"));
    QCOMPARE(
        stack[3 * (kButtons - 1)]->bounds,
        QRect(last.Integer("X"), last.Integer("Y"), last.Integer("WIDTH"), last.Integer("HEIGHT")));
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  // A page whose objects nest one inside the other, far deeper than any skin. Down to the
  // deepest a page may nest, every level below the first is an entry with its shape, label
  // and offset record; deeper, the show is refused at once with nothing built. Either way,
  // saving afterwards writes the file as it was opened and what the build created (nothing
  // grows with the depth).
  void deeplyNestedPage_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("shown");
    QTest::newRow("999 levels: values at the deepest level shown") << 999 << true;
    QTest::newRow("1,000 levels") << 1000 << false;
    QTest::newRow("20,000 levels") << 20000 << false;
  }

  void deeplyNestedPage() {
    QFETCH(int, depth);
    QFETCH(bool, shown);
    StateFixture skin;
    const QByteArray xml = DeepRadioSkin(depth);
    QString error;
    try {
      showRadioPage(skin, xml);
    } catch (const SkinError& e) {
      error = QString::fromUtf8(e.what());
    }
    QByteArray created;
    if (shown) {
      QCOMPARE(error, QString());
      const std::size_t entries = depth - 1;  // the page's own child is passed over
      QCOMPARE(skin.state.objectPathList.size(), entries);
      QCOMPARE(skin.state.objectPathList.back().size(),
               std::string("SCREENS_RADIO").size() + depth * std::string("_LEVEL").size());
      QCOMPARE(skin.state.canvas.CanvasOwned().size(), entries);
      QCOMPARE(skin.state.canvas.StackingOrder().size(), 3 * entries);
      QCOMPARE(skin.state.canvas.StackingOrder().back()->name,
               "Screen_" + QString::number(entries) + "_OffSet");
      // The main screen's picture boxes, which the build looks up.
      created = "<MAIN><PICTUREBOXES /></MAIN>";
    } else {
      QCOMPARE(error, QStringLiteral("The page SCREENS_RADIO nests its elements more than 1000 "
                                     "levels deep: it cannot be shown"));
      QVERIFY(skin.state.canvas.CanvasOwned().empty());
    }
    QVERIFY(skin.prompts.messages.isEmpty());

    const QString copy = skin.dir.filePath("copy.xml");
    skin.state.document.SaveWorking(copy.toStdString());
    QCOMPARE(QFileInfo(copy).size(), qint64{xml.size() + created.size()});
  }

  // A skin nested 100,000 deep, in a page or beside the pages: it opens, only the page it
  // nests in is refused, and a save keeps every level. Run in a child that may take 256 MB
  // more than the test, so a walk or a save that grew with the depth fails there at once.
  void deepSkinOpensShowsAndSavesInLittleMemory_data() {
    QTest::addColumn<QByteArray>("nested");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("outcome");
    const int kLevels = 100000;
    const QByteArray nested =
        QByteArray("<LEVEL>").repeated(kLevels) + QByteArray("</LEVEL>").repeated(kLevels);
    QTest::newRow("in the page shown")
        << nested
        << "<?xml version=\"1.0\"?>\n<SKIN><SCREENS><RADIO>" + nested +
               "</RADIO></SCREENS></SKIN>\n"
        << "The page SCREENS_RADIO nests its elements more than 1000 levels deep: it cannot be "
           "shown|kept";
    QTest::newRow("beside the pages")
        << nested
        << "<?xml version=\"1.0\"?>\n<SKIN><SCREENS><RADIO><X>1</X></RADIO></SCREENS><NOTES>" +
               nested + "</NOTES></SKIN>\n"
        << "|kept";
  }
  void deepSkinOpensShowsAndSavesInLittleMemory() {
    QFETCH(QByteArray, nested);
    QFETCH(QByteArray, xml);
    QFETCH(QString, outcome);
    StateFixture skin;
    const QString copy = skin.dir.filePath("copy.xml");
    const std::string result = RunInLimitedChild(256 << 20, [&] {
      const QString message = ErrorOf([&] { showRadioPage(skin, xml); });
      skin.state.document.SaveWorking(copy.toStdString());
      QFile saved(copy);
      const bool kept = saved.open(QIODevice::ReadOnly) && saved.readAll().contains(nested);
      return message.toStdString() + (kept ? "|kept" : "|lost");
    });
    QCOMPARE(QString::fromStdString(result), outcome);
  }

  void buildingAgainClearsAndRenumbers() {
    StateFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    const QStringList first = skin.stackNames();
    const std::uint64_t oldMenu = skin.object(kMenuPictureName)->id();
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    QCOMPARE(skin.stackNames(), first);
    QCOMPARE(skin.state.canvas.FindById(oldMenu), nullptr);
  }
};

QTEST_MAIN(PageBuildTest)
#include "test_page_build.moc"
