// The main menu: its picture at the menu origin, its buttons relative to it, the N-entry
// visit and the rebuild on release.
#include <QTest>

#include "overlay/object_names.h"
#include "overlay/page_walk.h"
#include "pages/menu_objects.h"
#include "state_fixture.h"

using namespace pavona;

namespace {

// The container's path as the page walk spells it. A walk without the first level lists it first.
// It is also the single path noPathsOrNoMenuPictureIsAListError restores, so that the second call
// gets past the path list.
const char* const kContainer = "SCREENS_MAIN_MENU_BUTTONS";

// Puts the menu's own values before BUTTONS, so the origin sits on MENU and each button is one
// level deeper. For example, MainWithMenu("<X>1</X>", "") gives
// "<SCREENS><MAIN><MENU><X>1</X><BUTTONS></BUTTONS></MENU></MAIN></SCREENS>".
QString MainWithMenu(const QString& origin, const QString& buttons) {
  return "<SCREENS><MAIN><MENU>" + origin + "<BUTTONS>" + buttons +
         "</BUTTONS></MENU></MAIN></SCREENS>";
}

// The number fills both tags. Button(2, "<X>2</X>") gives "<BUTTON2><X>2</X></BUTTON2>".
QString Button(int n, const QString& values) {
  return QString("<BUTTON%1>%2</BUTTON%1>").arg(n).arg(values);
}

}  // namespace

// Every slot makes its own StateFixture, so nothing carries over between cases. prepare and
// buildError sit above "private slots", so QTest does not run them as cases.
class MenuObjectsTest : public QObject {
  Q_OBJECT

  // A main screen with its menu picture, loaded, its path list walked.
  void prepare(StateFixture& skin, const QString& buttons,
               const QString& origin = "<X>100</X><Y>400</Y>") {
    // The menu flag must be set before the build. Without it BuildMenuObjects makes only the
    // picture, as menuBoxUncheckedBuildsOnlyThePicture shows.
    skin.state.objectBox.menu = true;
    // This size becomes the picture's bounds. With the default origin 100,400 the picture covers
    // QRect(100, 400, 300, 60).
    skin.picture("Screens/menu_off.png", 300, 60);
    skin.load(MainWithMenu(origin, buttons));
    // The walk leaves out the first level, so the list starts at the BUTTONS container rather than
    // MENU.
    skin.state.objectPathList = PageWalk(skin.state.document, "SCREENS_MAIN", false);
  }

  // Returns the SkinError message, or an empty string when the build succeeds. Any other exception
  // escapes and fails the case.
  QString buildError(StateFixture& skin) {
    try {
      BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    } catch (const SkinError& e) {
      return e.what();
    }
    return QString();
  }

 private slots:
  void buttonsStandRelativeToTheMenuOrigin() {
    StateFixture skin;
    prepare(skin, Button(1,
                         "<X>10</X><Y>20</Y><WIDTH>50</WIDTH><HEIGHT>30</HEIGHT>"
                         "<XOFFSET>3</XOFFSET><YOFFSET>-2</YOFFSET>"));
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);

    OverlayObject* picture = skin.object(kMenuPictureName);
    QVERIFY(picture);
    // The origin's X=100 and Y=400 give the corner; the loaded picture gives the 300 by 60 size.
    QCOMPARE(picture->bounds, QRect(100, 400, 300, 60));
    QCOMPARE(picture->title, QString("MENU"));
    QCOMPARE(picture->elementPath, QString("SCREENS_MAIN_MENU,main_off.png"));
    // Releasing the picture ends a menu drag. releaseRebuildsTheMenuAtItsNewOrigin covers what
    // follows the release.
    QCOMPARE(picture->bindings.release, MouseHandler::EndMenuDrag);
    QVERIFY(!picture->transparent);
    QVERIFY(picture->showTooltip);

    // Buttons are owned by the picture, not by the canvas. Each is named from kMenuPrefix and its
    // number in the visit.
    OverlayObject* button = picture->findOwned("MENU_1");
    QVERIFY(button);
    // A button's place is relative to the origin: 100+10=110 and 400+20=420. Width and height are
    // used as written.
    QCOMPARE(button->bounds, QRect(110, 420, 50, 30));
    QCOMPARE(button->title, QString("BUTTON1"));
    QCOMPARE(button->elementPath, QString("SCREENS_MAIN_MENU_BUTTONS_BUTTON1"));
    QCOMPARE(button->bindings.press, MouseHandler::PressObject);
    // The button made last becomes the selection, and its XOFFSET and YOFFSET become the state's
    // current offsets.
    QCOMPARE(skin.state.canvas.selected(), button);
    QCOMPARE(skin.state.currentXOffset, 3);
    QCOMPARE(skin.state.currentYOffset, -2);

    // The two hidden companions each store a pair of values as text and recordY: the menu offset
    // holds the origin, the offset record holds the button's own offsets.
    OverlayObject* menuOffset = button->companion(kMenuOffsetSuffix);
    QCOMPARE(menuOffset->text(), QString("100"));
    QCOMPARE(menuOffset->recordY, QString("400"));
    QVERIFY(!menuOffset->visible);
    OverlayObject* offset = button->companion(kOffsetSuffix);
    QCOMPARE(offset->text(), QString("3"));
    QCOMPARE(offset->recordY, QString("-2"));
    QVERIFY(!offset->visible);

    OverlayObject* label = button->companion(kLabelSuffix);
    QCOMPARE(label->text(), QString("MEDIA"));  // the sample text of BUTTON1
    // Pressing the label selects nothing: it has no bindings.
    QCOMPARE(label->bindings.press, MouseHandler::None);
    QCOMPARE(label->bindings.release, MouseHandler::None);
    // The label is centred on the button moved by its offset. Left is 110+3+50/2 minus half the
    // label width; top is 420-2+30/2 minus half its height.
    QCOMPARE(label->bounds.left(), 110 + 3 + 25 - label->bounds.width() / 2);
    QCOMPARE(label->bounds.top(), 420 - 2 + 15 - label->bounds.height() / 2);
    // Only the picture belongs to the canvas; the label is drawn in front of its button.
    QCOMPARE(skin.canvasNames(), QStringList({"MENU_0"}));
    QCOMPARE(skin.stackNames().last(), QString("MENU_1_Label"));
  }

  // The six buttons are the container's six children, so the visit ends after six entries. MORE,
  // appended seventh with an X, is never reached.
  void visitEndsAfterAsManyEntriesAsTheContainerHasChildren() {
    StateFixture skin;
    QString six;
    for (int n = 1; n <= 6; ++n)
      six += Button(n, QString("<X>%1</X>").arg(n));
    prepare(skin, six);
    // A positioned menu entry after the six buttons lies beyond the visit.
    skin.state.objectPathList.push_back("SCREENS_MAIN_MENU_MORE");
    WriteValue(skin.element("SCREENS_MAIN_MENU_MORE"), "X", "9");
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    OverlayObject* picture = skin.object(kMenuPictureName);
    QCOMPARE(picture->owned().size(), std::size_t{6});
    QCOMPARE(picture->findOwned("MENU_6")->title, QString("BUTTON6"));
  }

  void theContainerIsNeverAButton() {
    StateFixture skin;
    // The container carries an X of its own, yet it still becomes no button: only BUTTON1 and
    // BUTTON2 are owned.
    prepare(skin, "<X>0</X>" + Button(1, "<X>1</X>") + Button(2, "<X>2</X>"));
    QCOMPARE(skin.state.objectPathList.front(), std::string(kContainer));
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    OverlayObject* picture = skin.object(kMenuPictureName);
    QCOMPARE(picture->owned().size(), std::size_t{2});
    QCOMPARE(picture->findOwned("MENU_1")->title, QString("BUTTON1"));
  }

  // BUTTON1 has a WIDTH but no X, so it is skipped without using a number. BUTTON2 takes MENU_1,
  // and no MENU_2 exists.
  void entriesWithoutPositionAreSkippedWithoutUsingANumber() {
    StateFixture skin;
    prepare(skin, Button(1, "<WIDTH>5</WIDTH>") + Button(2, "<X>2</X>"));
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    OverlayObject* picture = skin.object(kMenuPictureName);
    QCOMPARE(picture->findOwned("MENU_1")->title, QString("BUTTON2"));
    QVERIFY(!picture->findOwned("MENU_2"));
  }

  void shortPathListEndsTheVisit() {
    StateFixture skin;
    prepare(skin, Button(1, "<X>1</X>") + Button(2, "<X>2</X>") + Button(3, "<X>3</X>"));
    // Only the container and BUTTON1 remain in the list, so the visit stops after one button
    // although the container has three children.
    skin.state.objectPathList.resize(2);
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    QCOMPARE(skin.object(kMenuPictureName)->owned().size(), std::size_t{1});
  }

  void menuBoxUncheckedBuildsOnlyThePicture() {
    StateFixture skin;
    prepare(skin, Button(1, "<X>1</X>"));
    // The flag is cleared after prepare set it. The picture is still built, but it owns nothing.
    skin.state.objectBox.menu = false;
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    QVERIFY(skin.object(kMenuPictureName)->owned().empty());
  }

  // "TRUE" shows the label and "0" hides it. An absent ENABLETEXT also shows it, but with the void
  // enable state.
  void menuLabelsIgnoreTheFontsBox_data() {
    QTest::addColumn<QString>("enableText");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("state");
    QTest::newRow("true") << "<ENABLETEXT>TRUE</ENABLETEXT>" << true << kTextEnable;
    QTest::newRow("false") << "<ENABLETEXT>0</ENABLETEXT>" << false << kTextNoEnable;
    QTest::newRow("absent") << "" << true << kTextVoidEnable;
  }
  void menuLabelsIgnoreTheFontsBox() {
    QFETCH(QString, enableText);
    StateFixture skin;
    // The fonts box is off, yet menu labels still follow ENABLETEXT.
    skin.state.objectBox.fonts = false;
    prepare(skin, Button(1, "<X>1</X>" + enableText));
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    OverlayObject* label =
        skin.object(kMenuPictureName)->findOwned("MENU_1")->companion(kLabelSuffix);
    QTEST(label->visible, "shown");
    QTEST(label->textEnableState, "state");
  }

  // A missing Y fails while the origin is read, before anything is placed. A missing picture fails
  // after MENU_0 is created. A bad colour on BUTTON2 fails after its label and records were
  // stacked.
  void buildErrors_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("placed");
    QTest::newRow("origin without Y") << "<X>100</X>" << Button(1, "<X>1</X>") << true
                                      << "'' is not a valid integer value" << QStringList();
    QTest::newRow("missing picture") << "<X>1</X><Y>2</Y>" << Button(1, "<X>1</X>") << false
                                     << "Cannot open file" << QStringList();
    QTest::newRow("bad second button")
        << "<X>1</X><Y>2</Y>"
        << Button(1, "<X>1</X>") + Button(2, "<X>1</X><FONTCOLOR>red</FONTCOLOR>") << true
        << "Invalid Color string"
        // The failing button's label and records were placed before its values were read.
        << QStringList({"MENU_0", "MENU_1_OffSet", "MENU_1_MenuOffSet", "MENU_1", "MENU_1_Label",
                        "MENU_2_Label", "MENU_2_OffSet", "MENU_2_MenuOffSet"});
  }
  void buildErrors() {
    QFETCH(QString, origin);
    QFETCH(QString, buttons);
    QFETCH(bool, withPicture);
    QFETCH(QString, message);
    StateFixture skin;
    skin.state.objectBox.menu = true;
    if (withPicture)
      skin.picture("screens/MENU_OFF.PNG", 30, 6);
    skin.load(MainWithMenu(origin, buttons));
    skin.state.objectPathList = PageWalk(skin.state.document, "SCREENS_MAIN", false);
    // Only the start of the message is compared, since the full text may carry more after it.
    QVERIFY(buildError(skin).startsWith(message));
    QTEST(skin.stackNames(), "placed");
    // MENU_2 was selected when made, then failed before it was shown.
    QCOMPARE(skin.state.canvas.selected(), nullptr);
    if (!withPicture) {
      // Created without a picture, never shown, and no button exists.
      QCOMPARE(skin.canvasNames(), QStringList({"MENU_0"}));
      QVERIFY(skin.object(kMenuPictureName)->owned().empty());
    }
  }

  // An empty path list and an empty menuImageFiles list both report the same out-of-bounds index
  // 0.
  void noPathsOrNoMenuPictureIsAListError() {
    StateFixture skin;
    prepare(skin, Button(1, "<X>1</X>"));
    skin.state.objectPathList.clear();
    QCOMPARE(buildError(skin), QString("List index out of bounds (0)"));
    skin.state.objectPathList = {kContainer};
    skin.state.menuImageFiles.clear();
    QCOMPARE(buildError(skin), QString("List index out of bounds (0)"));
  }

  void releaseRebuildsTheMenuAtItsNewOrigin() {
    StateFixture skin;
    prepare(skin, Button(1, "<X>10</X><Y>20</Y>"));
    // A shape outside the menu must survive the rebuild and keep its place ahead of MENU_0.
    OverlayObject* screenShape = skin.state.canvas.Create(ObjectKind::ButtonShape, "Screen_1");
    BuildMenuObjects(skin.state, kMenuPrefix, skin.state.objectPathList);
    // The id is kept, not the pointer, because the rebuild destroys the old button.
    const std::uint64_t oldButton = skin.object(kMenuPictureName)->findOwned("MENU_1")->id();
    // Moving the picture wrote its new place as the menu origin.
    const pugi::xml_node menu = skin.element("SCREENS_MAIN_MENU");
    // The new origin is written into the document, where the rebuild reads it.
    WriteValue(menu, "X", "150");
    WriteValue(menu, "Y", "300");
    skin.state.dragActive = true;

    // Clears dragActive, removes the old menu objects and builds them again from the document.
    UpdateMenuObjects(skin.state);

    QVERIFY(!skin.state.dragActive);
    QCOMPARE(skin.state.canvas.FindById(oldButton), nullptr);
    QCOMPARE(skin.canvasNames(), QStringList({"Screen_1", "MENU_0"}));
    QCOMPARE(skin.state.canvas.FindCanvasOwned("Screen_1"), screenShape);
    OverlayObject* button = skin.object(kMenuPictureName)->findOwned("MENU_1");
    // The rebuilt button sits at 150+10=160 and 300+20=320.
    QCOMPARE(button->bounds.topLeft(), QPoint(160, 320));
    QCOMPARE(button->companion(kMenuOffsetSuffix)->text(), QString("150"));
  }

  // With the menu box on, ShowOrRemoveMenu builds the menu. With it off on Screen_1, the existing
  // menu stays. With it off on Screen_0, the menu is removed and the canvas ends up empty.
  void menuStepOfThePageBuild() {
    StateFixture skin;
    prepare(skin, Button(1, "<X>1</X>"));
    ShowOrRemoveMenu(skin.state);
    QVERIFY(skin.object(kMenuPictureName));
    skin.state.objectBox.menu = false;
    skin.state.pageKey = "Screen_1";
    ShowOrRemoveMenu(skin.state);
    QVERIFY(skin.object(kMenuPictureName));
    skin.state.pageKey = "Screen_0";
    ShowOrRemoveMenu(skin.state);
    QVERIFY(skin.canvasNames().isEmpty());
  }
};

QTEST_MAIN(MenuObjectsTest)
#include "test_menu_objects.moc"
