// The sample skin writer: a complete skin folder whose document and pictures agree, which the
// editor opens without questions and saves back byte for byte.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>

#include "document/page_catalog.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "document/xml_file.h"
#include "overlay/picture_loader.h"
#include "pages/page_show.h"
#include "sample_skin_client/sample_skin.h"
#include "session/editor_state.h"
#include "session/page_keys.h"
#include "shell/image_variant.h"
#include "shell/skin_open.h"
#include "support/scripted_prompts.h"

using namespace pavona;

namespace {

// Values the builders read as integers once their name occurs in an object's markup.
const std::vector<const char*> kIntegerValues = {"X",       "Y",         "WIDTH",     "HEIGHT",
                                                 "XOFFSET", "YOFFSET",   "FONTSIZE",  "ICONX",
                                                 "ICONY",   "ICONWIDTH", "ICONHEIGHT"};
// An object with map and list areas (the GPS area pair) is read from these instead.
const std::vector<const char*> kAreaValues = {
    "TURNBYTURNMAPX",          "TURNBYTURNMAPY",          "TURNBYTURNMAPWIDTH",
    "TURNBYTURNMAPHEIGHT",     "TURNBYTURNLISTVIEWX",     "TURNBYTURNLISTVIEWY",
    "TURNBYTURNLISTVIEWWIDTH", "TURNBYTURNLISTVIEWHEIGHT"};

// Builds a file path under the folder as a std::string, e.g. folder "/tmp/x/sample" and name
// "icons/a.png" give "/tmp/x/sample/icons/a.png".
std::string Join(const QString& folder, const std::string& name) {
  return (folder + QLatin1Char('/')).toStdString() + name;
}

// Walks the working tree one path segment at a time from the root. pugixml returns a null node for
// a missing child and keeps returning null after that, so a path with any missing step gives a
// null node that tests false.
pugi::xml_node ExistingElement(const SkinDocument& document, const std::string& path) {
  pugi::xml_node node = document.WorkingRoot();
  for (const std::string& name : SplitElementPath(path))
    node = node.child(name.c_str());
  return node;
}

// Reads the text of the named child and converts it strictly. A failed conversion surfaces as
// whatever StrToIntStrict reports, not as a test message.
int IntegerOf(pugi::xml_node element, const char* name) {
  return StrToIntStrict(element.child(name).text().get());
}

// Every page element of the catalogs, once each.
QStringList PagePaths() {
  // Screens come before dialogs, each path in the order of its first catalog row. Rows that share
  // an element path give a single entry, so each data-driven test gets one row per page.
  QStringList paths;
  for (const auto* catalog : {&ScreenCatalog(), &DialogCatalog()})
    for (const CatalogRow& row : *catalog) {
      const QString path = QString::fromStdString(row.elementPath);
      if (!paths.contains(path))
        paths << path;
    }
  return paths;
}

// True only when some child is an element. A node that holds just text, or has no children, counts
// as a value rather than as a container.
bool HasElementChildren(pugi::xml_node element) {
  return static_cast<bool>(
      element.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }));
}

}  // namespace

// The skin, its large variant and the parsed document are made once in initTestCase and shared by
// every test below. Functions ending in _data add the rows for the test of the same name.
class TestSampleSkin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pagePicturesExistWithTheirDownTwins_data();
  void pagePicturesExistWithTheirDownTwins();
  void pageElementsMatchThePictureSize_data();
  void pageElementsMatchThePictureSize();
  void imageElementsMatchTheirPictures_data();
  void imageElementsMatchTheirPictures();
  void mainIconsPairWithTheIconFilesInOrder();
  void menuButtonsLieOnTheMenuPicture();
  void objectsStandInGroupsWithValuesThatConvert_data();
  void objectsStandInGroupsWithValuesThatConvert();
  void mixerPagesSpaceTheirChannels_data();
  void mixerPagesSpaceTheirChannels();
  void everyPageShowsWithoutQuestionsOrChanges_data();
  void everyPageShowsWithoutQuestionsOrChanges();
  void savingUnchangedGivesTheSameBytes();
  void largeVariantIsAFewMegabytes();
  void scaleRepeatsEveryPagesPanels();
  void refusesAMissingFolderArgument();
  void refusesABadScale_data();
  void refusesABadScale();

 private:
  // Owns the directory that holds every folder and file the tests write, and removes it when the
  // test object is destroyed.
  QTemporaryDir temporary_;
  QString folder_;
  QString skinFile_;
  QString largeSkinFile_;
  // Loaded once from skinFile_ and only read by the tests, so savingUnchangedGivesTheSameBytes
  // saves a document nothing has changed.
  SkinDocument document_;
};

// Runs before any test. The directory must be valid before the folders inside it are written, and
// an empty returned path is treated as a failed write.
void TestSampleSkin::initTestCase() {
  QVERIFY(temporary_.isValid());
  folder_ = temporary_.filePath(QStringLiteral("sample"));
  skinFile_ = WriteSampleSkin(folder_);
  QVERIFY(!skinFile_.isEmpty());
  document_.Load(skinFile_.toStdString());
  // The second argument asks for the large variant, which largeVariantIsAFewMegabytes and
  // scaleRepeatsEveryPagesPanels read.
  largeSkinFile_ = WriteSampleSkin(temporary_.filePath(QStringLiteral("large")), true);
  QVERIFY(!largeSkinFile_.isEmpty());
}

// One row per catalog picture. A name containing "off" is expected to have a pressed twin, e.g.
// "menu_off.png" pairs with "menu_down.png"; other names are checked alone.
void TestSampleSkin::pagePicturesExistWithTheirDownTwins_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<bool>("hasDownTwin");
  const std::pair<const std::vector<CatalogRow>*, QString> catalogs[] = {
      {&ScreenCatalog(), QStringLiteral("Screens")}, {&DialogCatalog(), QStringLiteral("Dialogs")}};
  for (const auto& [catalog, folder] : catalogs)
    for (const CatalogRow& row : *catalog) {
      const QString picture = QString::fromStdString(row.imageFile);
      QTest::addRow("%s/%s", qPrintable(folder), qPrintable(picture))
          << folder << picture << picture.contains(QLatin1String("off"));
    }
}

void TestSampleSkin::pagePicturesExistWithTheirDownTwins() {
  QFETCH(QString, folder);
  QFETCH(QString, picture);
  QFETCH(bool, hasDownTwin);
  // Spelled as the catalog spells it; the folder's own spelling is Windows style.
  QVERIFY(QFileInfo::exists(folder_ + '/' + folder + '/' + picture));
  // Loading goes through the lowercased folder name, so this test only passes if the picture can
  // be found under that spelling as well as the catalog's. The size comparisons are what prove
  // that each load produced the full 800 by 480 page.
  const QString base = folder_ + '/' + folder.toLower() + '/';
  const QImage off = LoadSkinPicture((base + picture).toStdString());
  QCOMPARE(off.size(), QSize(800, 480));
  if (!hasDownTwin)
    return;  // the mixer pages show one picture in both states
  // Copies the name before replacing, because picture is const and is still needed. Every "off" in
  // the name becomes "down".
  const QString down = QString(picture).replace(QLatin1String("off"), QLatin1String("down"));
  const QImage pressed = LoadSkinPicture((base + down).toStdString());
  QCOMPARE(pressed.size(), QSize(800, 480));
  // QImage comparison looks at the pixels, so a down picture that is an exact copy of the off
  // picture fails.
  QVERIFY2(pressed != off, "the down picture shows its buttons pressed");
}

void TestSampleSkin::pageElementsMatchThePictureSize_data() {
  QTest::addColumn<QString>("path");
  for (const QString& path : PagePaths())
    QTest::newRow(qPrintable(path)) << path;
}

void TestSampleSkin::pageElementsMatchThePictureSize() {
  QFETCH(QString, path);
  const pugi::xml_node page = ExistingElement(document_, path.toStdString());
  QVERIFY2(page, "the page element is in the document");
  // Compared as text, so "0800" or "800.0" would fail even though they mean the same size.
  QCOMPARE(QString(page.child("WIDTH").text().get()), QStringLiteral("800"));
  QCOMPARE(QString(page.child("HEIGHT").text().get()), QStringLiteral("480"));
}

void TestSampleSkin::imageElementsMatchTheirPictures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("picture");
  // The logo row is fixed. The status rows below are taken from the document, so their number
  // follows the markup.
  QTest::newRow("logo") << "SCREENS_MAIN_LOGO"
                        << "Logo.Png";
  // The phone status icons pair with the status icon files by order.
  const pugi::xml_node boxes = ExistingElement(document_, kPictureBoxesPath);
  QVERIFY(boxes);
  std::size_t n = 0;
  // The nth element under the picture boxes pairs with the nth status icon file. The bound check
  // comes before indexing so that an extra element fails here rather than reading past the list.
  for (pugi::xml_node box = boxes.first_child(); box; box = box.next_sibling(), ++n) {
    QVERIFY2(n < StatusIconFiles().size(), "no more status elements than status icon files");
    const QString picture = QString::fromStdString("phoneicons/" + StatusIconFiles()[n]);
    QTest::newRow(box.name()) << QStringLiteral("%1_%2").arg(kPictureBoxesPath, box.name())
                              << picture;
  }
  // Catches the opposite case as well: fewer elements than icon files.
  QCOMPARE(n, StatusIconFiles().size());
}

// The element must have the picture's exact width and height, and its X and Y must keep the
// picture inside the 800 by 480 page.
void TestSampleSkin::imageElementsMatchTheirPictures() {
  QFETCH(QString, path);
  QFETCH(QString, picture);
  const pugi::xml_node element = ExistingElement(document_, path.toStdString());
  QVERIFY(element);
  const QImage image = LoadSkinPicture(Join(folder_, picture.toStdString()));
  QCOMPARE(IntegerOf(element, "WIDTH"), image.width());
  QCOMPARE(IntegerOf(element, "HEIGHT"), image.height());
  QVERIFY(IntegerOf(element, "X") + image.width() <= 800);
  QVERIFY(IntegerOf(element, "Y") + image.height() <= 480);
}

void TestSampleSkin::mainIconsPairWithTheIconFilesInOrder() {
  // Icons are given to the main screen's elements with an ICONX value in document order.
  std::vector<pugi::xml_node> carriers;
  // std::function lets the lambda call itself. A child that carries ICONX is taken and not
  // searched further; any other child is searched depth first, which keeps document order so that
  // carrier n pairs with MainIconFiles()[n].
  const std::function<void(pugi::xml_node)> collect = [&](pugi::xml_node node) {
    for (pugi::xml_node child : node.children())
      if (child.child("ICONX"))
        carriers.push_back(child);
      else
        collect(child);
  };
  collect(ExistingElement(document_, "SCREENS_MAIN"));
  QCOMPARE(carriers.size(), MainIconFiles().size());
  for (std::size_t n = 0; n < carriers.size(); ++n) {
    const QImage icon = LoadSkinPicture(Join(folder_, "icons/" + MainIconFiles()[n]));
    QCOMPARE(IntegerOf(carriers[n], "ICONWIDTH"), icon.width());
    QCOMPARE(IntegerOf(carriers[n], "ICONHEIGHT"), icon.height());
    // The icon sits on its button.
    const QRect button(IntegerOf(carriers[n], "X"), IntegerOf(carriers[n], "Y"),
                       IntegerOf(carriers[n], "WIDTH"), IntegerOf(carriers[n], "HEIGHT"));
    // The icon rectangle uses the picture's own size placed at ICONX and ICONY. QRect::contains
    // counts touching edges as inside.
    const QRect place(IntegerOf(carriers[n], "ICONX"), IntegerOf(carriers[n], "ICONY"),
                      icon.width(), icon.height());
    QVERIFY(button.contains(place));
  }
}

void TestSampleSkin::menuButtonsLieOnTheMenuPicture() {
  const QImage off = LoadSkinPicture(Join(folder_, "Screens/menu_off.png"));
  const QImage down = LoadSkinPicture(Join(folder_, "Screens/menu_down.png"));
  QCOMPARE(down.size(), off.size());
  const pugi::xml_node menu = ExistingElement(document_, "SCREENS_MAIN_MENU");
  // The menu picture, placed at the menu's X and Y, must fit entirely on the page.
  const QRect onPage(IntegerOf(menu, "X"), IntegerOf(menu, "Y"), off.width(), off.height());
  QVERIFY(QRect(0, 0, 800, 480).contains(onPage));
  // The menu is the main screen's first group and its first container holds the buttons.
  QCOMPARE(QString(ExistingElement(document_, "SCREENS_MAIN")
                       .find_child([](pugi::xml_node n) { return HasElementChildren(n); })
                       .name()),
           QStringLiteral("MENU"));
  // The buttons must be the first child of the menu that is itself a container.
  const pugi::xml_node buttons =
      menu.find_child([](pugi::xml_node n) { return HasElementChildren(n); });
  QCOMPARE(QString(buttons.name()), QStringLiteral("BUTTONS"));
  int count = 0;
  // Children must be named BUTTON1, BUTTON2 and so on with no gaps. Each is checked against the
  // menu picture's own rectangle, which starts at 0,0, so button positions are relative to the
  // menu and not to the page.
  for (pugi::xml_node button : buttons.children()) {
    ++count;
    QCOMPARE(QString(button.name()), QStringLiteral("BUTTON%1").arg(count));
    const QRect place(IntegerOf(button, "X"), IntegerOf(button, "Y"), IntegerOf(button, "WIDTH"),
                      IntegerOf(button, "HEIGHT"));
    QVERIFY(off.rect().contains(place));
  }
  // Exactly six buttons; a seventh or a missing one fails here.
  QCOMPARE(count, 6);
}

void TestSampleSkin::objectsStandInGroupsWithValuesThatConvert_data() {
  QTest::addColumn<QString>("path");
  for (const QString& path : PagePaths())
    QTest::newRow(qPrintable(path)) << path;
}

// What the page builders rely on: page -> group -> object, and every value whose name occurs in
// an object's markup is there and converts. An object without a position must not mention "X".
void TestSampleSkin::objectsStandInGroupsWithValuesThatConvert() {
  QFETCH(QString, path);
  const pugi::xml_node page = ExistingElement(document_, path.toStdString());
  QVERIFY(page);
  std::vector<pugi::xml_node> objects;
  // An element with no children also passes this check, since the loop never finds a non-value
  // child.
  const auto holdsOnlyValues = [](pugi::xml_node element) {
    for (pugi::xml_node child : element.children())
      if (!IsTextElement(child))
        return false;
    return true;
  };
  // group is a copy of a node handle. Reassigning it for MENU only changes which node's children
  // are walked next; the walk over the page's children is not affected.
  for (pugi::xml_node group : page.children()) {
    if (!HasElementChildren(group))
      continue;  // a value of the page
    if (holdsOnlyValues(group)) {
      objects.push_back(group);  // the logo, the visualisation, the secondary display's areas
      continue;
    }
    // The main menu holds a container of buttons rather than objects, so its objects are taken one
    // level deeper.
    if (path == QLatin1String("SCREENS_MAIN") && QString(group.name()) == QLatin1String("MENU"))
      group = group.child("BUTTONS");
    for (pugi::xml_node child : group.children()) {
      QVERIFY2(HasElementChildren(child) && holdsOnlyValues(child),
               qPrintable(QStringLiteral("%1 in %2 is an object with values only")
                              .arg(child.name(), group.name())));
      objects.push_back(child);
    }
  }
  // A page of values only (the secondary display's areas) is itself the one object.
  if (objects.empty() && holdsOnlyValues(page))
    objects.push_back(page);
  QVERIFY(!objects.empty());
  for (const pugi::xml_node& object : objects) {
    const std::string markup = ElementMarkup(object);
    const QString name = QString::fromUtf8(object.name());
    const bool areaPair = object.child("TURNBYTURNMAPX");
    // Any capital X anywhere in the markup counts, including one inside another name such as
    // ENABLETEXT. Such an object therefore needs an X child unless it is an area pair.
    if (markup.find('X') != std::string::npos)
      QVERIFY2(object.child("X") || areaPair, qPrintable(name + " has a position"));
    // An object carrying TURNBYTURNMAPX is checked only against the area names. Each name found as
    // a substring of the markup must convert strictly, and a SkinError becomes a failure that
    // names the object.
    for (const char* value : areaPair ? kAreaValues : kIntegerValues)
      if (markup.find(value) != std::string::npos) {
        const std::string text = object.child(value).text().get();
        try {
          StrToIntStrict(text);
        } catch (const SkinError& error) {
          QFAIL(qPrintable(name + ": " + error.what()));
        }
      }
    // Colour and flag texts are checked only when their names occur in the markup. The first
    // conversion that throws ends the check for that object.
    try {
      if (markup.find("FONTCOLOR") != std::string::npos)
        TextToColour(object.child("FONTCOLOR").text().get());
      if (markup.find("ENABLETEXT") != std::string::npos)
        StrToBoolStrict(object.child("ENABLETEXT").text().get());
    } catch (const SkinError& error) {
      QFAIL(qPrintable(name + ": " + error.what()));
    }
  }
}

void TestSampleSkin::mixerPagesSpaceTheirChannels_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("copies");
  // Channels are 1-based indices into the page's positioned objects. For example, levels repeats
  // objects 1 and 3 five times.
  QTest::addColumn<QList<int>>("channels");  // which positioned objects are repeated, from 1
  QTest::newRow("main") << "SCREENS_MIXERMAIN" << 3 << QList<int>{1, 2};
  QTest::newRow("eq") << "SCREENS_MIXEREQ" << 9 << QList<int>{1, 2};
  QTest::newRow("levels") << "SCREENS_MIXERLEVELS" << 5 << QList<int>{1, 3};
}

// The channels are the page's first positioned objects; every repeat stays on the page.
void TestSampleSkin::mixerPagesSpaceTheirChannels() {
  QFETCH(QString, path);
  QFETCH(int, copies);
  QFETCH(QList<int>, channels);
  const pugi::xml_node page = ExistingElement(document_, path.toStdString());
  const int spacing = StrToIntStrict(page.child("MIXERSPACE").text().get());
  QVERIFY(spacing > 0);
  std::vector<pugi::xml_node> positioned;
  // Only grandchildren of the page that have an X child are collected, in document order. The
  // page's own values and its groups are never candidates.
  for (pugi::xml_node group : page.children())
    for (pugi::xml_node object : group.children())
      if (object.child("X"))
        positioned.push_back(object);
  for (int channel : channels) {
    // Checked before indexing so that a missing channel fails instead of reading past the vector.
    QVERIFY(channel <= static_cast<int>(positioned.size()));
    const pugi::xml_node object = positioned[channel - 1];
    // The last copy must still fit. For example, X 100, spacing 70, 9 copies and width 60 give 100
    // + 630 + 60 = 790, which is within 800.
    QVERIFY2(IntegerOf(object, "X") + copies * spacing + IntegerOf(object, "WIDTH") <= 800,
             object.name());
  }
}

void TestSampleSkin::everyPageShowsWithoutQuestionsOrChanges_data() {
  QTest::addColumn<bool>("large");
  QTest::addColumn<std::string>("variant");
  // The normal skin is shown in both picture variants; the large skin only in the off variant.
  QTest::newRow("off") << false << kOffVariant;
  QTest::newRow("down") << false << kDownVariant;
  QTest::newRow("large") << true << kOffVariant;
}

// The editor shows every page with every kind of object: no question about the page size, no
// correction of a picture size, no failing value, and nothing added to the document.
void TestSampleSkin::everyPageShowsWithoutQuestionsOrChanges() {
  QFETCH(bool, large);
  QFETCH(std::string, variant);
  EditorState state;
  ScriptedPrompts prompts;
  state.prompts = &prompts;
  // Every flag of the object box is set true, and questions and messages go to the scripted
  // prompts so they can be counted afterwards.
  state.objectBox = ObjectBoxState{true, true, true, true};
  OpenSkin(state, (large ? largeSkinFile_ : skinFile_).toStdString());
  // Opening must list one page picture per catalog row, so the page loop below visits each catalog
  // page.
  QCOMPARE(state.availableScreens.imageFiles.size(), ScreenCatalog().size());
  QCOMPARE(state.availableDialogs.imageFiles.size(), DialogCatalog().size());
  if (variant != kOffVariant)
    SwitchImageVariant(state, kOffVariant, variant);
  // The snapshot is taken after the variant switch, so only changes made while showing pages can
  // make the final comparison fail.
  const std::string before = SerializeXml(state.document.Working(), state.document.WorkingStyle());

  for (const QString& prefix : {kScreenKeyPrefix, kDialogKeyPrefix}) {
    const PageList& pages =
        prefix == kScreenKeyPrefix ? state.availableScreens : state.availableDialogs;
    for (std::size_t n = 0; n < pages.imageFiles.size(); ++n) {
      const QString key = PageKeyFor(prefix, static_cast<int>(n));
      // Each page gets its picture, then its objects are built and the page size is checked. A
      // SkinError from either step fails the test with the page key.
      SetPageImage(state, key, PageRecordOf(pages, n),
                   LoadSkinPicture(PagePictureFile(state, key)));
      try {
        BuildShownPageObjects(state);
        CheckShownPageSize(state);
      } catch (const SkinError& error) {
        QFAIL(qPrintable(key + ": " + error.what()));
      }
      int shapes = 0;
      // Only shapes are counted. Each shape must lie inside the page, and every page must have at
      // least one.
      for (const OverlayObject* object : state.canvas.CanvasOwned()) {
        if (!object->isShape())
          continue;
        ++shapes;
        QVERIFY2(QRect(0, 0, 800, 480).contains(object->bounds),
                 qPrintable(key + ": " + object->elementPath + " lies on the page"));
      }
      QVERIFY2(shapes > 0, qPrintable(key));
    }
  }
  // Joining the messages puts all of them in the failure text.
  QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.join('\n')));
  QVERIFY(prompts.questions.isEmpty());
  QVERIFY(SerializeXml(state.document.Working(), state.document.WorkingStyle()) == before);
}

void TestSampleSkin::savingUnchangedGivesTheSameBytes() {
  const std::string original = ReadFileBytes(skinFile_.toStdString());
  // rfind with position 0 is a starts-with test. The file must begin with this declaration
  // followed by CRLF, and use CRLF with two-space indentation, for the byte comparison below to be
  // meaningful.
  QVERIFY(original.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n", 0) == 0);
  QVERIFY(original.find("\r\n  <SCREENS>\r\n") != std::string::npos);
  const std::string copy = temporary_.filePath(QStringLiteral("saved.xml")).toStdString();
  document_.SaveWorking(copy);
  QVERIFY(ReadFileBytes(copy) == original);
}

void TestSampleSkin::largeVariantIsAFewMegabytes() {
  const qint64 size = QFileInfo(largeSkinFile_).size();
  // Both bounds are exclusive, so exactly 2,000,000 bytes fails. The size is printed on failure.
  QVERIFY2(size > 2'000'000 && size < 10'000'000, qPrintable(QString::number(size)));
  SkinDocument large;
  large.Load(largeSkinFile_.toStdString());
  const std::string copy = temporary_.filePath(QStringLiteral("large-saved.xml")).toStdString();
  large.SaveWorking(copy);
  QVERIFY(ReadFileBytes(copy) == ReadFileBytes(largeSkinFile_.toStdString()));
}

// Panels directly below each page element, as a count per page path.
std::map<QString, int> PanelsPerPage(const QString& skinFile) {
  SkinDocument document;
  document.Load(skinFile.toStdString());
  std::map<QString, int> counts;
  for (const QString& path : PagePaths()) {
    const pugi::xml_node page = ExistingElement(document, path.toStdString());
    int& count = counts[path];
    for (pugi::xml_node child : page.children())
      count += QString::fromUtf8(child.name()).startsWith(QLatin1String("PANEL")) ? 1 : 0;
  }
  return counts;
}

void TestSampleSkin::scaleRepeatsEveryPagesPanels() {
  // The third argument is the scale. The panel counts are compared with the large skin's, not the
  // normal one's.
  const QString scaled = WriteSampleSkin(temporary_.filePath(QStringLiteral("scaled")), false, 3);
  QVERIFY(!scaled.isEmpty());
  const std::map<QString, int> large = PanelsPerPage(largeSkinFile_);
  const std::map<QString, int> tripled = PanelsPerPage(scaled);
  QCOMPARE(tripled.size(), large.size());
  int panels = 0;
  for (const auto& [path, count] : large) {
    // A page with 2 panels in the large skin must have 6 here. at() fails loudly if a path is
    // missing.
    QCOMPARE(tripled.at(path), 3 * count);
    panels += count;
  }
  // Guards against a pass where every count is zero, since 3 times 0 is also 0.
  QVERIFY(panels > 0);
}

void TestSampleSkin::refusesABadScale_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("zero") << QStringList{"--scale", "0"};
  QTest::newRow("not a number") << QStringList{"--scale", "x"};
  QTest::newRow("no number") << QStringList{"--scale"};
}

// A refused scale must end with exit code 2 and leave no output folder behind. waitForFinished
// returns false if the tool fails to start or does not finish in time.
void TestSampleSkin::refusesABadScale() {
  QFETCH(QStringList, arguments);
  QProcess tool;
  tool.start(SampleSkinToolPath(),
             QStringList{temporary_.filePath(QStringLiteral("refused"))} + arguments);
  QVERIFY(tool.waitForFinished());
  QCOMPARE(tool.exitCode(), 2);
  QVERIFY(!QFileInfo::exists(temporary_.filePath(QStringLiteral("refused"))));
}

void TestSampleSkin::refusesAMissingFolderArgument() {
  QProcess tool;
  // Given only a flag and no folder, the tool just has to exit with any non-zero code.
  tool.start(SampleSkinToolPath(), {QStringLiteral("--large")});
  QVERIFY(tool.waitForFinished());
  QVERIFY(tool.exitCode() != 0);
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSampleSkin)
#include "test_sample_skin.moc"
