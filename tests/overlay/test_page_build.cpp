// A whole page build: the order of the builders, the Object Box, the logo on the first
// screen and a failing builder stopping the rest.
#include <QTest>

#include "main/catalog.h"
#include "overlay/object_names.h"
#include "overlay/page_build.h"
#include "skin_fixture.h"

using namespace pavona;

namespace {

// The tests expect this markup to yield a logo, two button shapes, one icon, one phone icon and a
// menu on MAIN, and a single SEEK button on RADIO.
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

// Handed as the page list to every build of the main and radio pages below.
const std::vector<std::string> kTab = {"SCREENS_MAIN", "SCREENS_RADIO"};

}  // namespace

class PageBuildTest : public QObject {
  Q_OBJECT

  void prepare(SkinFixture& skin, const char* xml = kMainScreen) {
    skin.picture("Logo.png", 40, 20);
    skin.picture("Screens/menu_off.png", 200, 50);
    skin.picture("icons/media.png", 16, 16);
    skin.picture("phoneicons/headset.png", 8, 8);
    // The listed logo name differs only in letter case from the picture written above, yet
    // buildersRunInOrderAndStackSo still expects Logo_0 to be built.
    skin.state.availableLogoFiles = {"Logo.Png"};
    // All four Object Box flags on; objectBoxDecidesWhatIsBuilt overwrites the first, second and
    // fourth while keeping the third true.
    skin.state.objectBox = {true, true, true, true};
    skin.load(xml);
  }

 private slots:
  void buildersRunInOrderAndStackSo() {
    SkinFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    // canvasNames holds only the six built objects, while stackNames also shows each button's
    // _Label and _OffSet and the menu's parts, so the second comparison pins where those parts sit
    // in the stack.
    QCOMPARE(skin.canvasNames(),
             QStringList({"Logo_0", "Screen_1", "Screen_2", "Icon_1", "Phone_0", "MENU_0"}));
    QCOMPARE(skin.stackNames(),
             QStringList({"Logo_0", "Screen_1", "Screen_1_Label", "Screen_1_OffSet", "Screen_2",
                          "Screen_2_Label", "Screen_2_OffSet", "Icon_1", "Phone_0", "MENU_0",
                          "MENU_1_OffSet", "MENU_1_MenuOffSet", "MENU_1", "MENU_1_Label"}));
    // After a full build the selection is the MENU_1 object found among MENU_0's owned objects,
    // the menu builder running last.
    QCOMPARE(skin.state.canvas.selected(), skin.object("MENU_0")->findOwned("MENU_1"));
    // Only the headset picture box path is recorded, in its full SCREENS_MAIN_PICTUREBOXES form.
    QCOMPARE(skin.state.pictureBoxPathList,
             std::vector<std::string>{"SCREENS_MAIN_PICTUREBOXES_HEADSET"});
    QVERIFY(skin.prompts.messages.isEmpty());
  }

  void objectBoxDecidesWhatIsBuilt_data() {
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QStringList>("built");
    // With every builder flag off the logo is still built, so it does not depend on the Object
    // Box.
    QTest::newRow("none: only the logo") << false << false << false << QStringList{"Logo_0"};
    QTest::newRow("icons") << false << true << false << QStringList{"Logo_0", "Icon_1", "Phone_0"};
    QTest::newRow("buttons and menu")
        << true << false << true << QStringList{"Logo_0", "Screen_1", "Screen_2", "MENU_0"};
  }
  void objectBoxDecidesWhatIsBuilt() {
    QFETCH(bool, buttons);
    QFETCH(bool, icons);
    QFETCH(bool, menu);
    SkinFixture skin;
    prepare(skin);
    skin.state.objectBox = {buttons, icons, true, menu};
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    QTEST(skin.canvasNames(), "built");
  }

  void otherPagesGetNoLogoPhoneIconsOrMenu() {
    SkinFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    // pageKey and pageRecord are set as for the radio page; the record pairs the element path with
    // its picture file, separated by a comma.
    skin.state.pageKey = "Screen_1";
    skin.state.pageRecord = "SCREENS_RADIO,radio_off.png";
    BuildPageObjects(skin.state, "SCREENS_RADIO", kTab);
    // Numbering restarts per build, so the SEEK button is Screen_1 again, and it is the only
    // object: no logo, phone icon or menu on this page.
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1"}));
    QCOMPARE(skin.object("Screen_1")->displayName, QString("SEEK"));
    QCOMPARE(skin.state.canvas.selected(), skin.object("Screen_1"));
  }

  void dialogsNeverGetTheLogo() {
    SkinFixture skin;
    prepare(skin,
            "<SCREENS><MAIN><LOGO><X>1</X><Y>1</Y></LOGO></MAIN></SCREENS>"
            "<DIALOGS><EXIT><BUTTONS><YES><X>1</X><Y>1</Y></YES></BUTTONS></EXIT></DIALOGS>");
    // Although MAIN in this markup has a LOGO, a dialog page builds only its YES button.
    skin.state.pageKey = "Dialog_0";
    skin.state.pageRecord = "DIALOGS_EXIT,exit_off.png";
    BuildPageObjects(skin.state, "DIALOGS_EXIT", {"DIALOGS_EXIT"});
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1"}));
  }

  void aFailingBuilderStopsTheRest() {
    SkinFixture skin;
    prepare(skin);
    // An unparsable WIDTH on the second main button makes the build throw after the logo and the
    // first button were placed.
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
    // Four recorded paths match the four stacked objects left behind.
    QCOMPARE(skin.state.objectPathList.size(), std::size_t{4});
  }

  void buildingAgainClearsAndRenumbers() {
    SkinFixture skin;
    prepare(skin);
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    const QStringList first = skin.stackNames();
    const std::uint64_t oldMenu = skin.object(kMenuPictureName)->id();
    BuildPageObjects(skin.state, "SCREENS_MAIN", kTab);
    QCOMPARE(skin.stackNames(), first);
    // A second build removes the earlier objects: the old menu's id is no longer found, even
    // though the names repeat.
    QCOMPARE(skin.state.canvas.FindById(oldMenu), nullptr);
  }
};

QTEST_MAIN(PageBuildTest)
#include "test_page_build.moc"
