// The logo and the phone status icons: placed from their elements, WIDTH and HEIGHT
// corrected to the picture.
#include <QTest>

#include "document/page_catalog.h"
#include "overlay/object_names.h"
#include "pages/image_objects.h"
#include "state_fixture.h"

using namespace pavona;

namespace {

// The correction text names the dimension and ends with the element's name, here LOGO.
QString CorrectionMessage(const char* what) {
  return QString(
             "Velmora Skin Editor has detected an image %1 that does not match the Skin.XML "
             "parameter, the XML code has been corrected:LOGO")
      .arg(what);
}

}  // namespace

class ImageObjectsTest : public QObject {
  Q_OBJECT

  void buildLogo(StateFixture& skin) {
    BuildImageObjects(skin.state, kLogoPrefix, LogoPaths(), skin.state.availableLogoFiles,
                      skin.state.skinFolder);
  }

 private slots:
  void logoIsPlacedAndItsWidthCorrected() {
    StateFixture skin;
    // The file on disk is logo.png while the listed name is Logo.Png, so the lookup ignores letter
    // case. The transparent right half still counts toward the 120-pixel width.
    skin.picture("logo.png", 120, 40, Qt::blue, true);
    skin.state.availableLogoFiles = {"Logo.Png"};
    skin.load(
        "<SCREENS><MAIN><LOGO><X>15</X><Y>25</Y><WIDTH>100</WIDTH><HEIGHT>40</HEIGHT></LOGO>"
        "</MAIN></SCREENS>");
    buildLogo(skin);

    // Objects get the prefix and a zero-based index, and the title is the element's last name,
    // LOGO.
    OverlayObject* logo = skin.object("Logo_0");
    QVERIFY(logo);
    QCOMPARE(logo->bounds, QRect(15, 25, 120, 40));
    QCOMPARE(logo->title, QString("LOGO"));
    QCOMPARE(logo->elementPath, QString("SCREENS_MAIN_LOGO"));
    QVERIFY(logo->transparent && logo->showTooltip && logo->visible && logo->enabled);
    QCOMPARE(logo->bindings.move, MouseHandler::DragImage);
    // The built logo becomes the selected object.
    QCOMPARE(skin.state.canvas.selected(), logo);
    QCOMPARE(skin.value("SCREENS_MAIN_LOGO", "WIDTH"), std::string("120"));
    QCOMPARE(skin.value("SCREENS_MAIN_LOGO", "HEIGHT"), std::string("40"));
    QCOMPARE(skin.prompts.messages, QStringList{CorrectionMessage("width")});
  }

  void sizesCompareAsNumbers() {
    StateFixture skin;
    // WIDTH 064 equals 64 as a number and keeps its text. HEIGHT 11 differs from 10 and is
    // rewritten, so only the height message appears.
    skin.picture("Logo.Png", 64, 10);
    skin.state.availableLogoFiles = {"Logo.Png"};
    skin.load("<SCREENS><MAIN><LOGO><WIDTH>064</WIDTH><HEIGHT>11</HEIGHT></LOGO></MAIN></SCREENS>");
    buildLogo(skin);
    QCOMPARE(skin.value("SCREENS_MAIN_LOGO", "WIDTH"), std::string("064"));
    QCOMPARE(skin.value("SCREENS_MAIN_LOGO", "HEIGHT"), std::string("10"));
    QCOMPARE(skin.prompts.messages, QStringList{CorrectionMessage("height")});
    // Neither X nor Y: the top-left corner of the canvas.
    QCOMPARE(skin.object("Logo_0")->bounds.topLeft(), QPoint(0, 0));
  }

  void noLogoFileBuildsNothing() {
    StateFixture skin;
    // availableLogoFiles is left empty, so there is no file to pair with: the build places nothing
    // and raises no error.
    skin.load("<SCREENS><MAIN><LOGO><X>1</X></LOGO></MAIN></SCREENS>");
    buildLogo(skin);
    QVERIFY(skin.canvasNames().isEmpty());
  }

  void morePhoneElementsThanFilesStopWithAListError() {
    StateFixture skin;
    for (const std::string& file : StatusIconFiles())
      skin.picture("phoneicons/" + QString::fromStdString(file), 16, 16);
    skin.load(
        "<SCREENS><MAIN><PICTUREBOXES><HEADSET><X>1</X></HEADSET><SIGNAL><X>20</X></SIGNAL>"
        "<BATTERY><X>40</X><Y>2</Y></BATTERY><EXTRA><X>60</X></EXTRA></PICTUREBOXES></MAIN></"
        "SCREENS>");
    // The four elements are visited in this order. The fourth has no file to pair with, so the
    // build stops with index 3 after three phone objects are placed.
    const std::vector<std::string> paths = {
        "SCREENS_MAIN_PICTUREBOXES_HEADSET", "SCREENS_MAIN_PICTUREBOXES_SIGNAL",
        "SCREENS_MAIN_PICTUREBOXES_BATTERY", "SCREENS_MAIN_PICTUREBOXES_EXTRA"};
    const QString error = ErrorOf([&] {
      BuildImageObjects(skin.state, kPhonePrefix, paths, StatusIconFiles(),
                        skin.state.phoneIconsFolder);
    });
    QCOMPARE(error, QString("List index out of bounds (3)"));
    QCOMPARE(skin.stackNames(), QStringList({"Phone_0", "Phone_1", "Phone_2"}));
    // The fourth object was made but never shown: it does not stay selected.
    QCOMPARE(skin.state.canvas.selected(), nullptr);
    QCOMPARE(skin.object("Phone_1")->title, QString("SIGNAL"));
    // "BATTERY" holds a "Y", so it needs a Y value.
    QCOMPARE(skin.object("Phone_2")->bounds, QRect(40, 2, 16, 16));
  }

  void failuresStopAtTheFailingObject_data() {
    QTest::addColumn<QString>("logo");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("message");
    // Each failure leaves the stack empty, since the logo is the only object. With XPOS, X is read
    // although no X element exists, and its text is empty.
    QTest::newRow("missing picture") << "<X>1</X>" << false << "Cannot open file";
    QTest::newRow("X found inside another name")
        << "<XPOS>1</XPOS>" << true << "'' is not a valid integer value";
    QTest::newRow("bad width") << "<WIDTH>wide</WIDTH>" << true
                               << "'wide' is not a valid integer value";
  }
  void failuresStopAtTheFailingObject() {
    QFETCH(QString, logo);
    QFETCH(bool, withPicture);
    QFETCH(QString, message);
    StateFixture skin;
    if (withPicture)
      skin.picture("Logo.Png", 5, 5);
    skin.state.availableLogoFiles = {"Logo.Png"};
    skin.load("<SCREENS><MAIN><LOGO>" + logo + "</LOGO></MAIN></SCREENS>");
    // The check uses startsWith because the missing-file message goes on with the file's path and
    // reason.
    QVERIFY(ErrorOf([&] { buildLogo(skin); }).startsWith(message));
    QVERIFY(skin.stackNames().isEmpty());
  }

  // X is read before Y: with both bad, X's text is in the message, and a Y that only its
  // name in the markup announces is never created.
  void valuesAreReadInOrder_data() {
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("message");
    QTest::newRow("both bad") << "<X>left</X><Y>top</Y>"
                              << "'left' is not a valid integer value";
    // YPOS holds Y within its name. Comparing the markup shows that no Y element is added before
    // the X error stops the build.
    QTest::newRow("Y only inside another name") << "<X>left</X><YPOS>1</YPOS>"
                                                << "'left' is not a valid integer value";
  }
  void valuesAreReadInOrder() {
    QFETCH(QString, logo);
    QFETCH(QString, message);
    StateFixture skin;
    skin.picture("Logo.Png", 5, 5);
    skin.state.availableLogoFiles = {"Logo.Png"};
    skin.load("<SCREENS><MAIN><LOGO>" + logo + "</LOGO></MAIN></SCREENS>");
    const QString before = QString::fromStdString(ElementMarkup(skin.element("SCREENS_MAIN_LOGO")));
    QCOMPARE(ErrorOf([&] { buildLogo(skin); }), message);
    QCOMPARE(QString::fromStdString(ElementMarkup(skin.element("SCREENS_MAIN_LOGO"))), before);
  }
};

QTEST_MAIN(ImageObjectsTest)
#include "test_image_objects.moc"
