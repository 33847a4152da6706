// The pages a skin offers, their keys, the OFF/DOWN renaming and the file dialog filters:
// the shell's operations that need no window.
#include <QTest>

#include "document/skin_error.h"
#include "session/available_pages.h"
#include "session/page_keys.h"
#include "shell/file_filter.h"
#include "shell/image_variant.h"
#include "shell_fixture.h"

using namespace pavona;

namespace {

// Returns the skin folder with a trailing slash, as FindAvailablePages and EditorState::skinFolder
// take it here. PagePictureFile results are compared against folder() + "/" + a relative path, so
// the slash has to be there.
std::string FolderOf(const CatalogSkinFixture& skin) {
  return skin.folder().toStdString() + "/";
}

// Turns a vector of names into a QStringList so a whole list can be checked with one QCOMPARE.
QStringList Texts(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts)
    list << QString::fromStdString(text);
  return list;
}

}  // namespace

class PageListsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureMakesAPage();
  void missingPictureShiftsLaterPages();
  void namesMatchIgnoringLetterCase();
  void pageElementWithoutPictureIsNotOffered();
  void pageKeys_data();
  void pageKeys();
  void replaceAll_data();
  void replaceAll();
  void switchRenamesPagesAndMenu();
  void switchWithMissingPictureChangesNothing_data();
  void switchWithMissingPictureChangesNothing();
  void nameFilters_data();
  void nameFilters();
};

// With every catalog picture present, each catalog row is offered once and in catalog order. The
// vectors imageFiles, elementPaths and captions are parallel and share one row index.
void PageListsTest::everyPictureMakesAPage() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  // The mixed-case spelling shows what logoFiles reports; namesMatchIgnoringLetterCase adds
  // "logo.png" and still expects "Logo.Png".
  skin.addPicture(QStringLiteral("Logo.Png"));
  const AvailablePages pages = FindAvailablePages(FolderOf(skin));
  QCOMPARE(pages.screens.imageFiles.size(), ScreenCatalog().size());
  QCOMPARE(pages.dialogs.imageFiles.size(), DialogCatalog().size());
  for (std::size_t row = 0; row < ScreenCatalog().size(); ++row) {
    QCOMPARE(pages.screens.imageFiles[row], ScreenCatalog()[row].imageFile);
    QCOMPARE(pages.screens.elementPaths[row], ScreenCatalog()[row].elementPath);
    QCOMPARE(pages.screens.captions[row], ScreenCatalog()[row].caption);
  }
  // The last offered dialog is the last catalog dialog, because every dialog picture exists.
  QCOMPARE(pages.dialogs.captions.back(), std::string("Yes\\No Dialog"));
  QCOMPARE(Texts(pages.logoFiles), QStringList{"Logo.Png"});
}

void PageListsTest::missingPictureShiftsLaterPages() {
  CatalogSkinFixture skin;
  // Leaving out mediaart_off.png drops one screen row and okbox_off.png drops one dialog row.
  // Every later row moves to a lower index, which the checks at screen index 2 and dialog index 16
  // rely on.
  skin.addCatalogPictures({"mediaart_off.png", "okbox_off.png"});
  const AvailablePages pages = FindAvailablePages(FolderOf(skin));
  QCOMPARE(pages.screens.imageFiles.size(), ScreenCatalog().size() - 1);
  QCOMPARE(pages.screens.captions[2], std::string("Media Manager - ListView"));
  QCOMPARE(pages.screens.elementPaths[2], std::string("SCREENS_MEDIAMANAGER"));
  QCOMPARE(pages.dialogs.captions[16], std::string("OSK (Keyboard)"));
  // A skin with no logo picture gives an empty logoFiles rather than an error.
  QVERIFY(pages.logoFiles.empty());
}

void PageListsTest::namesMatchIgnoringLetterCase() {
  // As a skin copied from Windows may spell them.
  CatalogSkinFixture skin;
  // Both the folder name "screens" and the file names differ in letter case from the other tests,
  // yet they still match catalog rows.
  skin.addPicture(QStringLiteral("screens/MAIN_OFF.PNG"));
  skin.addPicture(QStringLiteral("screens/Radio_Off.png"));
  skin.addPicture(QStringLiteral("dialogs/OkBox_off.png"));
  skin.addPicture(QStringLiteral("logo.png"));
  const AvailablePages pages = FindAvailablePages(FolderOf(skin));
  QCOMPARE(Texts(pages.screens.captions), (QStringList{"Main Screen", "Radio"}));
  // imageFiles hold the catalog spelling in lower case, not the spelling found on disk.
  QCOMPARE(Texts(pages.screens.imageFiles), (QStringList{"main_off.png", "radio_off.png"}));
  QCOMPARE(Texts(pages.dialogs.captions), QStringList{"OK Dialog"});
  // The logo file on disk is "logo.png", yet the reported name is "Logo.Png".
  QCOMPARE(Texts(pages.logoFiles), QStringList{"Logo.Png"});
}

// writeSkinXml supplies page elements, but only radio_off.png exists. A page is offered only when
// its picture exists; an element alone does not make a page.
void PageListsTest::pageElementWithoutPictureIsNotOffered() {
  CatalogSkinFixture skin;
  skin.writeSkinXml();
  skin.addPicture(QStringLiteral("Screens/radio_off.png"));
  const AvailablePages pages = FindAvailablePages(FolderOf(skin));
  QCOMPARE(Texts(pages.screens.captions), QStringList{"Radio"});
  QVERIFY(pages.dialogs.imageFiles.empty());  // no Dialogs folder at all
}

// Each row gives a page key, its number suffix, whether it names a screen, the expected
// "ELEMENT,file" record, and the picture path relative to the skin folder.
void PageListsTest::pageKeys_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<int>("number");
  QTest::addColumn<bool>("screen");
  QTest::addColumn<QString>("record");
  QTest::addColumn<QString>("pictureFile");
  QTest::newRow("first screen") << "Screen_0" << 0 << true << "SCREENS_MAIN,main_off.png"
                                << "Screens/main_off.png";
  // Because mediaart_off.png is left out (see pageKeys), Screen_2 resolves to the media manager
  // row. Key numbers index the offered list, not the full catalog.
  QTest::newRow("shifted screen") << "Screen_2" << 2 << true
                                  << "SCREENS_MEDIAMANAGER,mediamanager_off.png"
                                  << "Screens/mediamanager_off.png";
  QTest::newRow("dialog") << "Dialog_4" << 4 << false << "DIALOGS_EXIT,exit_off.png"
                          << "Dialogs/exit_off.png";
}

void PageListsTest::pageKeys() {
  QFETCH(QString, key);
  QFETCH(int, number);
  QFETCH(bool, screen);
  QFETCH(QString, record);
  QFETCH(QString, pictureFile);

  CatalogSkinFixture skin;
  // This is the same omission as in missingPictureShiftsLaterPages, which gives the "shifted
  // screen" row its meaning.
  skin.addCatalogPictures({"mediaart_off.png"});
  EditorState state;
  state.skinFolder = FolderOf(skin);
  AvailablePages pages = FindAvailablePages(state.skinFolder);
  // Key lookups read the offered lists from EditorState, so they must be copied in before any key
  // is resolved.
  state.availableScreens = pages.screens;
  state.availableDialogs = pages.dialogs;

  QCOMPARE(PageKeyNumber(key), number);
  QCOMPARE(IsScreenKey(key), screen);
  // PagesOfKey chooses the screen or dialog list by the key's prefix; PageRecordOf joins that
  // row's element path and image file with a comma.
  QCOMPARE(QString::fromStdString(PageRecordOf(PagesOfKey(state, key), number)), record);
  QCOMPARE(QString::fromStdString(PagePictureFile(state, key)), skin.folder() + "/" + pictureFile);
  // A key number past the end of the offered list throws std::out_of_range instead of giving a
  // path.
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, PagePictureFile(state, "Screen_99"));
}

// The rows show that ReplaceAll replaces every occurrence, anywhere in the name, and matches
// case-sensitively. A name without the search text, such as "mixer_main.png" or an already-renamed
// one, comes back unchanged.
void PageListsTest::replaceAll_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("renamed");
  QTest::newRow("plain") << "main_off.png"
                         << "off"
                         << "down"
                         << "main_down.png";
  QTest::newRow("inside") << "fullgps_off_secondary_turn.png"
                          << "off"
                          << "down"
                          << "fullgps_down_secondary_turn.png";
  QTest::newRow("twice") << "off_off.png"
                         << "off"
                         << "down"
                         << "down_down.png";
  QTest::newRow("case-sensitive") << "main_OFF.png"
                                  << "off"
                                  << "down"
                                  << "main_OFF.png";
  QTest::newRow("mixer") << "mixer_main.png"
                         << "off"
                         << "down"
                         << "mixer_main.png";
  QTest::newRow("back") << "gps_down_turn.png"
                        << "down"
                        << "off"
                        << "gps_off_turn.png";
  QTest::newRow("already down") << "main_down.png"
                                << "off"
                                << "down"
                                << "main_down.png";
}

void PageListsTest::replaceAll() {
  QFETCH(QString, name);
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, renamed);
  QCOMPARE(
      QString::fromStdString(ReplaceAll(name.toStdString(), from.toStdString(), to.toStdString())),
      renamed);
}

// A switch from OFF to DOWN renames the image files of both page lists and the menu pictures but
// keeps the captions. It returns one thumbnail picture per offered page, in page order.
void PageListsTest::switchRenamesPagesAndMenu() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  EditorState state;
  state.skinFolder = FolderOf(skin);
  const AvailablePages pages = FindAvailablePages(state.skinFolder);
  state.availableScreens = pages.screens;
  state.availableDialogs = pages.dialogs;

  const StripPictures pictures = SwitchImageVariant(state, kOffVariant, kDownVariant);
  QCOMPARE(state.availableScreens.imageFiles[0], std::string("main_down.png"));
  // Row 6 has no "off" in its name, so the switch leaves it as it is.
  QCOMPARE(state.availableScreens.imageFiles[6], std::string("mixer_main.png"));
  QCOMPARE(state.availableDialogs.imageFiles[24], std::string("yesno_down.png"));
  QCOMPARE(Texts(state.menuImageFiles), QStringList{"menu_down.png"});
  QCOMPARE(state.availableScreens.captions, pages.screens.captions);
  QCOMPARE(pictures.screens.size(), pages.screens.imageFiles.size());
  QCOMPARE(pictures.dialogs.size(), pages.dialogs.imageFiles.size());
  // Thumbnails fit their strip with the pictures' proportions: 80 x 48 in 85 x 35, in 60 x 60.
  QCOMPARE(pictures.screens[0].size(), QSize(58, 35));
  QCOMPARE(pictures.dialogs[0].size(), QSize(60, 36));
  // The colour shows that the thumbnail was read from the DOWN file, not the OFF one.
  QCOMPARE(ColourOf(pictures.screens[0]), kDownColour);

  // Switching back restores exactly the original names and the menu picture, so for these names
  // the rename can be undone.
  SwitchImageVariant(state, kDownVariant, kOffVariant);
  QCOMPARE(state.availableScreens.imageFiles, pages.screens.imageFiles);
  QCOMPARE(Texts(state.menuImageFiles), QStringList{"menu_off.png"});
}

// One row lacks a page's DOWN picture and the other lacks the menu's DOWN picture.
void PageListsTest::switchWithMissingPictureChangesNothing_data() {
  QTest::addColumn<QString>("missing");
  QTest::newRow("page") << "Dialogs/osk_down.png";
  QTest::newRow("menu") << "Screens/menu_down.png";
}

void PageListsTest::switchWithMissingPictureChangesNothing() {
  QFETCH(QString, missing);
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  // The file is removed only after addCatalogPictures, so this one DOWN file is the only picture
  // absent.
  QVERIFY(QFile::remove(skin.file(missing)));
  EditorState state;
  state.skinFolder = FolderOf(skin);
  const AvailablePages pages = FindAvailablePages(state.skinFolder);
  state.availableScreens = pages.screens;
  state.availableDialogs = pages.dialogs;

  try {
    SwitchImageVariant(state, kOffVariant, kDownVariant);
    QFAIL("the switch went through without a picture");
  } catch (const SkinError& error) {
    // section('/', 1) keeps the part after the folder, e.g. "osk_down.png" from
    // "Dialogs/osk_down.png"; the error only has to name the file.
    QVERIFY2(QString(error.what()).contains(missing.section('/', 1)), error.what());
  }
  // No name changed, not even on pages before the missing one: a failed switch leaves the lists
  // and the menu as they were.
  QCOMPARE(state.availableScreens.imageFiles, pages.screens.imageFiles);
  QCOMPARE(state.availableDialogs.imageFiles, pages.dialogs.imageFiles);
  QCOMPARE(Texts(state.menuImageFiles), QStringList{"menu_off.png"});
}

// Input filters are "description|patterns" pairs joined by '|', with ';' between patterns. In the
// Qt form each letter becomes a [xX] class, so matching ignores case whatever the pattern's case
// ("*.XLT" as well as "*.xlt"). "*.*" becomes "*".
void PageListsTest::nameFilters_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("qtFilters");
  QTest::newRow("skins") << "VM Skin File (skin.xml)|skin.xml|All Files|*.*"
                         << QStringList{"VM Skin File (skin.xml) ([sS][kK][iI][nN].[xX][mM][lL])",
                                        "All Files (*)"};
  QTest::newRow("templates") << "Template File (*.xlt)|*.XLT"
                             << QStringList{"Template File (*.xlt) (*.[xX][lL][tT])"};
  QTest::newRow("several patterns")
      << "Pictures|*.png;*.bmp" << QStringList{"Pictures (*.[pP][nN][gG] *.[bB][mM][pP])"};
}

void PageListsTest::nameFilters() {
  QFETCH(QString, filter);
  QFETCH(QStringList, qtFilters);
  QCOMPARE(QtNameFilters(filter), qtFilters);
  // A leading dot is dropped from the suffix; a suffix given without a dot is kept as it is.
  QCOMPARE(QtDefaultSuffix(".xml"), QStringLiteral("xml"));
  QCOMPARE(QtDefaultSuffix("xlt"), QStringLiteral("xlt"));
}

QTEST_MAIN(PageListsTest)
#include "test_page_lists.moc"
