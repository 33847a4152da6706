// The Object Box boxes take kinds of objects off the canvas and build them again.
#include <QTest>

#include "document/page_catalog.h"
#include "pages/page_build.h"
#include "pages/state_fixture.h"
#include "shell/object_box_filters.h"

namespace pavona {

namespace {

// The main screen: a menu with one button, one icon button, a label of each enable state, and
// a phone status icon.
const char* const kMainScreen =
    "<SCREENS><MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT>"
    "<MENU><X>0</X><Y>400</Y><BUTTONS><BUTTON1><X>5</X><Y>5</Y><WIDTH>40</WIDTH>"
    "<HEIGHT>30</HEIGHT></BUTTON1></BUTTONS></MENU>"
    "<TILES>"
    "<MEDIA><X>10</X><Y>10</Y><WIDTH>90</WIDTH><HEIGHT>60</HEIGHT><ICONX>20</ICONX>"
    "<ICONY>20</ICONY><ICONWIDTH>16</ICONWIDTH><ICONHEIGHT>16</ICONHEIGHT></MEDIA>"
    "<SHOWN><X>110</X><Y>10</Y><ENABLETEXT>True</ENABLETEXT></SHOWN>"
    "<HIDDEN><X>210</X><Y>10</Y><ENABLETEXT>False</ENABLETEXT></HIDDEN>"
    "</TILES>"
    "<PICTUREBOXES><HEADSET><X>700</X><Y>5</Y></HEADSET></PICTUREBOXES>"
    "</MAIN></SCREENS>";

// Loads the main screen, registers its pictures at fixed sizes, switches every box in objectBox on
// and builds Screen_0, so each test starts with every kind of object on the canvas and turns one
// box off.
void Prepare(StateFixture& skin) {
  skin.load(kMainScreen);
  skin.picture("Screens/menu_off.png", 300, 40);
  skin.picture("icons/media.png", 16, 16);
  skin.picture("phoneicons/headset.png", 8, 8);
  skin.state.objectBox = {true, true, true, true};
  skin.state.pageKey = "Screen_0";
  BuildPageObjects(skin.state, "SCREENS_MAIN", {"SCREENS_MAIN"});
}

// QStringList::filter matches any part of a name, case-sensitively, so "MENU" also finds "MENU_0"
// and "MENU_1".
bool HasObjectNamed(const StateFixture& skin, const QString& part) {
  return skin.canvasNames().filter(part).size() > 0;
}

}  // namespace

class ObjectBoxFiltersTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonsComeAndGoWithTheirLabelsAndKeepEdits() {
    StateFixture skin;
    Prepare(skin);
    QVERIFY(HasObjectNamed(skin, "Screen_"));

    // The filter reads the box from the state, so the flag is set before each call.
    skin.state.objectBox.buttons = false;
    FilterButtons(skin.state);
    QVERIFY(!HasObjectNamed(skin, "Screen_"));
    // The stacking order is checked as well, so a removed shape cannot stay in the drawing order.
    for (const OverlayObject* placed : skin.state.canvas.StackingOrder())
      QVERIFY2(!placed->name.startsWith("Screen_"), qPrintable(placed->name));
    QVERIFY(HasObjectNamed(skin, "MENU_0"));
    QVERIFY(HasObjectNamed(skin, "Icon_1"));

    // The element is edited while its shapes are gone; the rebuild reads the document again, so
    // Screen_1 comes back at left 33 with its label.
    WriteValue(skin.element("SCREENS_MAIN_TILES_MEDIA"), "X", "33");
    skin.state.objectBox.buttons = true;
    FilterButtons(skin.state);
    QCOMPARE(skin.object("Screen_1")->bounds.left(), 33);
    QVERIFY(skin.object("Screen_1")->companion("_Label"));
  }

  void iconsAreBuiltOnlyOnTheMainScreenButRemovedAnywhere() {
    StateFixture skin;
    Prepare(skin);
    skin.state.objectBox.icons = false;
    FilterIcons(skin.state);
    QVERIFY(!HasObjectNamed(skin, "Icon_"));
    QVERIFY(!HasObjectNamed(skin, "Phone_"));

    // Screen_3 is not the main screen, so switching icons on builds nothing here.
    skin.state.pageKey = "Screen_3";
    skin.state.objectBox.icons = true;
    FilterIcons(skin.state);
    QVERIFY(!HasObjectNamed(skin, "Icon_"));

    skin.state.pageKey = "Screen_0";
    FilterIcons(skin.state);
    QVERIFY(skin.object("Icon_1"));
    QVERIFY(skin.object("Phone_0"));

    // On Dialog_2, switching icons off still removes the icons built for Screen_0.
    skin.state.pageKey = "Dialog_2";
    skin.state.objectBox.icons = false;
    FilterIcons(skin.state);
    QVERIFY(!HasObjectNamed(skin, "Icon_"));
    QVERIFY(!HasObjectNamed(skin, "Phone_"));
  }

  void menuFollowsItsBoxOnTheMainScreenOnly() {
    StateFixture skin;
    Prepare(skin);
    skin.state.objectBox.menu = false;
    FilterMenu(skin.state);
    QVERIFY(!HasObjectNamed(skin, "MENU"));

    // The menu is only built on the main screen, so Dialog_1 gets no menu with the box on.
    skin.state.pageKey = "Dialog_1";
    skin.state.objectBox.menu = true;
    FilterMenu(skin.state);
    QVERIFY(!HasObjectNamed(skin, "MENU"));

    skin.state.pageKey = "Screen_0";
    FilterMenu(skin.state);
    QVERIFY(skin.object("MENU_0"));
    // The rebuilt menu owns its button MENU_1 again.
    QVERIFY(skin.object("MENU_0")->findOwned("MENU_1"));
  }

  void fontsHideAndShowLabelsButNeverEnableANoEnableOne() {
    StateFixture skin;
    Prepare(skin);
    // The cast gives both returns the type OverlayObject*, so the lambda has one return type.
    const auto label = [&](const char* shape) {
      for (OverlayObject* o : skin.state.canvas.CanvasOwned())
        if (o->title == shape)
          return o->companion("_Label");
      return static_cast<OverlayObject*>(nullptr);
    };
    // The labels start from ENABLETEXT: True is shown, False is hidden.
    QVERIFY(label("SHOWN")->visible);
    QVERIFY(!label("HIDDEN")->visible);

    skin.state.objectBox.fonts = false;
    FilterLabels(skin.state);
    QVERIFY(!label("SHOWN")->visible);
    QVERIFY(!label("MEDIA")->visible);
    // The label of the menu's button stays visible, so the fonts box only reaches tile labels.
    QVERIFY(skin.object("MENU_0")->findOwned("MENU_1")->companion("_Label")->visible);

    skin.state.objectBox.fonts = true;
    FilterLabels(skin.state);
    QVERIFY(label("SHOWN")->visible);
    QVERIFY(label("MEDIA")->visible);
    // Fonts on shows the labels again, but HIDDEN keeps its False state.
    QVERIFY(!label("HIDDEN")->visible);
  }

  void fontsDoNothingWhileButtonsAreOff() {
    StateFixture skin;
    Prepare(skin);
    // With buttons off, clearing fonts must change no label: each label is still visible unless
    // its state is "NoEnable".
    skin.state.objectBox.buttons = false;
    skin.state.objectBox.fonts = false;
    FilterLabels(skin.state);
    for (OverlayObject* o : skin.state.canvas.CanvasOwned())
      if (OverlayObject* label = o->companion("_Label"))
        QVERIFY(label->visible || label->textEnableState == "NoEnable");
  }

  void withoutASkinFileButtonsAndIconsBuildNothing() {
    StateFixture skin;
    Prepare(skin);
    // The canvas is cleared and the skin file name emptied, so any object afterwards would come
    // from the two filters alone.
    skin.state.canvas.Clear();
    skin.state.skinFileName.clear();
    FilterButtons(skin.state);
    FilterIcons(skin.state);
    QVERIFY(skin.canvasNames().isEmpty());
  }
};

}  // namespace pavona

QTEST_MAIN(pavona::ObjectBoxFiltersTest)
#include "test_object_box_filters.moc"
