// File, Open: the document, folders and page lists it sets, the two thumbnail strips it lays
// out, the first page it shows, and what a failed open keeps.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>

#include "document/skin_document.h"
#include "overlay/widgets/page_area.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/startup_logo.h"
#include "shell_fixture.h"

using namespace pavona;

namespace {

const QString kStockCaption = QStringLiteral("Pavona Editor V0.55");
const QString kNoScreen = QStringLiteral(
    "This skin offers no screen: none of the screen pictures is in its Screens folder.");

// Every thumbnail and caption of a strip at the place its geometry gives.
void CheckStrip(const Editor& editor, QWidget* tab, const QString& prefix, int count,
                const StripGeometry& strip, const QList<int>& rowTops) {
  const QList<PageThumbnail*> thumbnails = editor.thumbnails(tab);
  QCOMPARE(thumbnails.size(), count);
  for (int n = 0; n < count; ++n) {
    const QString key = prefix + QString::number(n);
    const PageThumbnail* thumbnail = editor.thumbnail(key);
    QVERIFY2(thumbnail, qPrintable(key));
    const QRect expected(n % strip.perRow * (strip.gap + strip.thumbWidth),
                         rowTops.at(n / strip.perRow), strip.thumbWidth, strip.thumbHeight);
    QCOMPARE(thumbnail->geometry(), expected);
    const QLabel* caption = tab->findChild<QLabel*>("Label_" + QString::number(n));
    QVERIFY(caption);
    QCOMPARE(caption->geometry(),
             QRect(expected.left(), expected.top() + strip.captionOffset, strip.captionWidth, 40));
  }
}

}  // namespace

class OpenSkinTest : public QObject {
  Q_OBJECT

 private slots:
  void sampleSkinFillsBothStrips();
  void skinWithOnlyTheMainScreen();
  void objectBoxIsResetButMenuKeepsItsState();
  void missingPictureShiftsPageKeys();
  void captionsAndTooltips_data();
  void captionsAndTooltips();
  void skinSpelledAsOnWindows();
  void failedOpenKeepsTheOpenSkin_data();
  void failedOpenKeepsTheOpenSkin();
  void brokenPictureDoesNotStopTheOpen_data();
  void brokenPictureDoesNotStopTheOpen();
  void brokenFirstPictureShowsNoPage();
  void cancelledOpenChangesNothing();
  void skinWithoutScreensShowsTheFirstDialog();
  void skinWithoutPicturesShowsNoPage();
  void secondOpenWhileADialogIsShownShowsTheFirstScreen();
  void openStartsFromTheOffPictures();
  void relativeFileNameIsMadeFull();
  void wholePageSizeIsShown();
  void firstPageShowsBeforeTheStripsFill_data();
  void firstPageShowsBeforeTheStripsFill();
  void reopenWhileReadingShowsOnlyTheNewPictures();
  void pictureSwitchWhileReadingKeepsItsPictures();
  void closeWhileReading();
  void hiddenWindowFillsItsStrips();
};

void OpenSkinTest::sampleSkinFillsBothStrips() {
  QTemporaryDir dir;
  const QString skinFile = WriteSampleSkin(dir.filePath("sample"));
  QVERIFY2(!skinFile.isEmpty(), "the sample skin tool failed");
  Editor editor;
  editor.open(skinFile);
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));

  // 26 screens: rows of 10, 10 and 6; 25 dialogs: rows of 13 and 12.
  CheckStrip(editor, editor.c().screensTab, "Screen_", 26, ScreensStripGeometry(), {10, 75, 150});
  CheckStrip(editor, editor.c().dialogsTab, "Dialog_", 25, DialogsStripGeometry(13), {10, 105});

  // OFF changes no name but lays the dialogs out twelve a row: 12, 12 and 1.
  editor.form.ShowOffPictures();
  QVERIFY2(editor.prompts.questions.isEmpty(), qPrintable(editor.prompts.questions.join('\n')));
  CheckStrip(editor, editor.c().screensTab, "Screen_", 26, ScreensStripGeometry(), {10, 75, 150});
  CheckStrip(editor, editor.c().dialogsTab, "Dialog_", 25, DialogsStripGeometry(12),
             {10, 105, 210});
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
}

void OpenSkinTest::skinWithOnlyTheMainScreen() {
  CatalogSkinFixture skin;
  skin.addPicture("Screens/main_off.png");
  // The first page is not compared with the document, so these sizes raise no question.
  const QString skinFile = skin.writeSkinXml(QSize(100, 100));
  Editor editor;
  editor.open(skinFile);

  QCOMPARE(editor.prompts.dialogsShown.size(), 1);
  const FileDialogSettings& dialog = editor.prompts.dialogsShown.front();
  QCOMPARE(dialog.initialFolder,
           QStringLiteral("C:\\Program Files\\Quillfeather\\Velmora\\Skins\\"));
  QCOMPARE(dialog.filter, QStringLiteral("VM Skin File (skin.xml)|skin.xml|All Files|*.*"));
  QCOMPARE(dialog.defaultExtension, QStringLiteral(".xml"));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));

  EditorState& state = editor.state();
  const std::string folder = skin.folder().toStdString() + "/";
  QCOMPARE(state.skinFileName, skinFile.toStdString());
  QCOMPARE(state.skinFolder, folder);
  QCOMPARE(state.iconsFolder, folder + "icons/");
  QCOMPARE(state.phoneIconsFolder, folder + "phoneicons/");
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");

  QCOMPARE(editor.thumbnails(editor.c().screensTab).size(), 1);
  QCOMPARE(editor.c().screensTab->findChild<QLabel*>("Label_0")->text(),
           QStringLiteral("Main Screen"));
  QVERIFY(editor.thumbnails(editor.c().dialogsTab).isEmpty());

  QCOMPARE(state.pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(state.currentThumbnail, QStringLiteral("Screen_0"));
  QCOMPARE(editor.form.currentThumbnail(), editor.thumbnail("Screen_0"));
  QCOMPARE(state.pageRecord, std::string("SCREENS_MAIN,main_off.png"));
  QCOMPARE(state.pagePicture.size(), kPictureSize);
  QCOMPARE(editor.c().pageArea->pagePicture().size(), kPictureSize);
  QCOMPARE(editor.c().pictureWidthField->text(), QStringLiteral("80"));
  QCOMPARE(editor.c().pictureHeightField->text(), QStringLiteral("48"));
  // The page's objects are built and none of them is left selected.
  QVERIFY(!state.canvas.CanvasOwned().empty());
  QVERIFY(state.canvas.selected() == nullptr);

  QVERIFY(editor.c().startupLogo->isHidden());
  QVERIFY(!editor.c().startupLogo->isEnabled());
  QCOMPARE(editor.c().pageTabs->currentWidget(), editor.c().screensTab);
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           editor.c().pageArea, editor.c().pageTabs, editor.c().offButton, editor.c().downButton,
           editor.c().globalFontBox, editor.c().imagePropertiesGroup, editor.c().objectBoxGroup,
           editor.c().objectPropertiesGroup})
    QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
  // Nothing is selected: the fields and boxes that need a selection are disabled.
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           editor.c().leftField, editor.c().objectFontBox, editor.c().textShownCheck,
           editor.c().objectColourButton})
    QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
}

void OpenSkinTest::objectBoxIsResetButMenuKeepsItsState() {
  CatalogSkinFixture skin;
  skin.addPicture("Screens/main_off.png");
  Editor editor;
  editor.c().buttonsCheck->setChecked(false);
  editor.c().iconsCheck->setChecked(true);
  editor.c().fontsCheck->setChecked(false);
  editor.c().menuCheck->setChecked(true);
  QVERIFY(!editor.state().objectBox.buttons);
  QVERIFY(editor.state().objectBox.menu);

  editor.open(skin.writeSkinXml());
  QVERIFY(editor.c().buttonsCheck->isChecked());
  QVERIFY(!editor.c().iconsCheck->isChecked());
  QVERIFY(editor.c().fontsCheck->isChecked());
  QVERIFY(editor.c().menuCheck->isChecked());
  const ObjectBoxState& box = editor.state().objectBox;
  QVERIFY(box.buttons && !box.icons && box.fonts && box.menu);
}

void OpenSkinTest::missingPictureShiftsPageKeys() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures({"mediaart_off.png"});
  Editor editor;
  editor.open(skin.writeSkinXml());
  QCOMPARE(editor.thumbnails(editor.c().screensTab).size(), 25);
  const PageThumbnail* third = editor.thumbnail("Screen_2");
  QCOMPARE(third->toolTip(),
           QStringLiteral("Screen_2\nSCREENS_MEDIAMANAGER\nmediamanager_off.png"));
  QCOMPARE(third->pageRecord(), std::string("SCREENS_MEDIAMANAGER,mediamanager_off.png"));
  QCOMPARE(editor.c().screensTab->findChild<QLabel*>("Label_2")->text(),
           QStringLiteral("Media Manager - ListView"));
  QCOMPARE(editor.thumbnail("Screen_24")->pageRecord(),
           std::string("EXTERNALAPPS,fullexternal_off.png"));
  QVERIFY(!editor.thumbnail("Screen_25"));
}

void OpenSkinTest::captionsAndTooltips_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("record");
  QTest::newRow("Screen_0") << "Screen_0"
                            << "Main Screen"
                            << "SCREENS_MAIN,main_off.png";
  QTest::newRow("trailing blank") << "Screen_12"
                                  << "GPS - MainScreen Destination Status "
                                  << "SCREENS_GPS_MAINGPS,gps_off.png";
  QTest::newRow("same caption 13") << "Screen_13"
                                   << "GPS - MainScreen Show Turns"
                                   << "SCREENS_GPS_MAINGPS,gps_off_turn.png";
  QTest::newRow("same caption 16") << "Screen_16"
                                   << "GPS - MainScreen Show Turns"
                                   << "SCREENS_GPS_MAINGPS,fullgps_off_turn.png";
  QTest::newRow("Dialog_4") << "Dialog_4"
                            << "Exit Dialog"
                            << "DIALOGS_EXIT,exit_off.png";
  QTest::newRow("GPS dialog") << "Dialog_7"
                              << "GPS Favorites"
                              << "SCREENS_GPS_ADDFAVORITE,gpsaddfavorite_off.png";
  QTest::newRow("Dialog_24") << "Dialog_24"
                             << "Yes\\No Dialog"
                             << "DIALOGS_YESNO,yesno_off.png";
}

void OpenSkinTest::captionsAndTooltips() {
  QFETCH(QString, key);
  QFETCH(QString, caption);
  QFETCH(QString, record);

  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  Editor editor;
  editor.open(skin.writeSkinXml());
  const PageThumbnail* thumbnail = editor.thumbnail(key);
  QVERIFY(thumbnail);
  QCOMPARE(thumbnail->toolTip(), key + "\n" + QString(record).replace(',', '\n'));
  QCOMPARE(QString::fromStdString(thumbnail->pageRecord()), record);

  const QLabel* label =
      thumbnail->parentWidget()->findChild<QLabel*>("Label_" + key.section('_', 1));
  QVERIFY(label);
  QCOMPARE(label->text(), caption);
  QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
  QCOMPARE(label->font().pointSize(), 8);
  QVERIFY(label->wordWrap());
}

void OpenSkinTest::skinSpelledAsOnWindows() {
  CatalogSkinFixture skin;
  skin.addPicture("screens/MAIN_OFF.PNG");
  skin.addPicture("DIALOGS/OkBox_Off.Png");
  const QString stored = skin.writeSkinXml(kPictureSize, "SKIN.XML");
  Editor editor;
  editor.open(skin.file("skin.xml"));
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(editor.state().skinFileName, stored.toStdString());
  QCOMPARE(editor.thumbnails(editor.c().screensTab).size(), 1);
  QCOMPARE(editor.thumbnails(editor.c().dialogsTab).size(), 1);
  QCOMPARE(editor.state().pagePicture.size(), kPictureSize);
}

void OpenSkinTest::failedOpenKeepsTheOpenSkin_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("message");
  QTest::newRow("malformed skin.xml") << "malformed"
                                      << "skin.xml";
  QTest::newRow("missing skin.xml") << "missing"
                                    << "skin.xml";
  // A broken page picture no longer stops an open; a broken skin.xml still does.
  QTest::newRow("malformed skin.xml beside a broken picture") << "malformed, bad picture"
                                                              << "skin.xml";
}

void OpenSkinTest::failedOpenKeepsTheOpenSkin() {
  QFETCH(QString, fault);
  QFETCH(QString, message);

  CatalogSkinFixture first;
  first.addCatalogPictures();
  const QString firstFile = first.writeSkinXml();
  CatalogSkinFixture second;
  second.addCatalogPictures();
  QString secondFile = second.writeSkinXml();
  if (fault.startsWith("malformed"))
    second.writeText("skin.xml", "<SKIN><SCREENS></SKIN>");
  if (fault == "missing")
    secondFile = second.file("nothing/skin.xml");
  if (fault.endsWith("bad picture"))
    second.writeText("Screens/radio_off.png", "not a picture");

  Editor editor;
  editor.open(firstFile);
  editor.click("Dialog_1");
  EditorState& state = editor.state();
  {
    const UserAction edit(state.history, QStringLiteral("Set X"));
    WriteValue(ResolveElementPath(state.document, "DIALOGS_CDRIPPER"), "X", "17");
  }
  const QList<PageThumbnail*> screens = editor.thumbnails(editor.c().screensTab);
  const QList<PageThumbnail*> dialogs = editor.thumbnails(editor.c().dialogsTab);
  const std::string folder = state.skinFolder;
  const std::vector<std::string> screenFiles = state.availableScreens.imageFiles;
  const std::vector<OverlayObject*> objects = state.canvas.CanvasOwned();
  QVERIFY(!objects.empty());
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));

  // The user lets the changes go, but the open fails: they are still there, still unsaved.
  editor.prompts.answerDiscard();
  editor.open(secondFile);
  QCOMPARE(editor.prompts.saveQuestions.size(), 1);
  QVERIFY(editor.form.isWindowModified());
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains(message),
           qPrintable(editor.prompts.messages.front()));

  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + firstFile + "[*]");
  QCOMPARE(state.skinFileName, firstFile.toStdString());
  QCOMPARE(state.skinFolder, folder);
  QCOMPARE(state.iconsFolder, folder + "icons/");
  QCOMPARE(state.availableScreens.imageFiles, screenFiles);
  QCOMPARE(state.document.WorkingFileName(), firstFile.toStdString());
  QCOMPARE(state.document.OpenedFileName(), firstFile.toStdString());
  QCOMPARE(ReadValue(ResolveElementPath(state.document, "DIALOGS_CDRIPPER"), "X"),
           std::string("17"));
  QCOMPARE(editor.thumbnails(editor.c().screensTab), screens);
  QCOMPARE(editor.thumbnails(editor.c().dialogsTab), dialogs);
  QCOMPARE(state.pageKey, QStringLiteral("Dialog_1"));
  QCOMPARE(state.currentThumbnail, QStringLiteral("Dialog_1"));
  QCOMPARE(state.pageRecord, std::string("DIALOGS_CDRIPPER,cdripper_off.png"));
  QCOMPARE(state.canvas.CanvasOwned(), objects);
}

void OpenSkinTest::brokenPictureDoesNotStopTheOpen_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("reason");
  QTest::newRow("zero bytes") << "empty"
                              << "Unsupported image format";
  QTest::newRow("truncated") << "truncated"
                             << "Unable to read image data";
  QTest::newRow("not a picture") << "garbage"
                                 << "Unsupported image format";
  QTest::newRow("a folder") << "folder"
                            << "It is a folder, not a picture";
}

// The fifth picture of the catalog is broken; the pool reads the others as before.
void OpenSkinTest::brokenPictureDoesNotStopTheOpen() {
  QFETCH(QString, fault);
  QFETCH(QString, reason);
  const QString broken = QStringLiteral("Screens/mediamanagerart_off.png");
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  const QString skinFile = skin.writeSkinXml();
  if (fault == "empty")
    skin.writeText(broken, QByteArray());
  if (fault == "truncated")
    skin.writeText(broken, skin.readText(broken).left(40));
  if (fault == "garbage")
    skin.writeText(broken, "not a picture");
  if (fault == "folder") {
    QVERIFY(QFile::remove(skin.file(broken)));
    QVERIFY(QDir().mkpath(skin.file(broken)));
  }

  // Two pool threads, whatever this machine's core count.
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = pool->maxThreadCount();
  pool->setMaxThreadCount(2);
  Editor editor;
  editor.open(skinFile);
  pool->setMaxThreadCount(threads);

  // One message, naming that picture and no other.
  QCOMPARE(editor.prompts.messages.size(), 1);
  const QStringList lines = editor.prompts.messages.front().split('\n');
  QCOMPARE(lines.size(), 2);
  QVERIFY2(lines[1].startsWith("Cannot open file \"" + skin.file(broken) + "\""),
           qPrintable(lines[1]));
  QVERIFY2(lines[1].endsWith(". " + reason), qPrintable(lines[1]));

  // The skin is open, every page offered, only the broken one marked.
  EditorState& state = editor.state();
  QCOMPARE(state.skinFileName, skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");
  CheckStrip(editor, editor.c().screensTab, "Screen_", 26, ScreensStripGeometry(), {10, 75, 150});
  CheckStrip(editor, editor.c().dialogsTab, "Dialog_", 25, DialogsStripGeometry(13), {10, 105});
  for (QWidget* tab : {editor.c().screensTab, editor.c().dialogsTab})
    for (const PageThumbnail* thumbnail : editor.thumbnails(tab)) {
      const bool isBroken = thumbnail->pageKey() == QStringLiteral("Screen_4");
      QCOMPARE(thumbnail->isBroken(), isBroken);
      QCOMPARE(thumbnail->picture().isNull(), isBroken);
      if (!isBroken)
        QCOMPARE(thumbnail->picture().pixelColor(0, 0), kOffColour);
    }
  const PageThumbnail* marked = editor.thumbnail("Screen_4");
  QCOMPARE(marked->toolTip(), "Screen_4\n" +
                                  QString::fromStdString(marked->pageRecord()).replace(',', '\n') +
                                  "\n" + lines[1]);

  // The first page is shown with its objects.
  QCOMPARE(state.pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(state.pagePicture.size(), kPictureSize);
  QVERIFY(state.canvas.FindCanvasOwned("Screen_1"));

  // Choosing the broken page says it again and stays; the next page still shows.
  editor.click("Screen_4");
  QCOMPARE(editor.prompts.messages.size(), 2);
  QCOMPARE(editor.prompts.messages[1], editor.prompts.messages[0]);
  QCOMPARE(state.pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(state.currentThumbnail, QStringLiteral("Screen_0"));
  editor.click("Screen_5");
  QCOMPARE(editor.prompts.messages.size(), 2);
  QCOMPARE(state.pageKey, QStringLiteral("Screen_5"));
}

void OpenSkinTest::brokenFirstPictureShowsNoPage() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  skin.writeText("Screens/main_off.png", "not a picture");
  const QString skinFile = skin.writeSkinXml();
  Editor editor;
  editor.open(skinFile);

  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains("main_off.png"),
           qPrintable(editor.prompts.messages.front()));
  EditorState& state = editor.state();
  QCOMPARE(state.skinFileName, skinFile.toStdString());
  QVERIFY(editor.thumbnail("Screen_0")->isBroken());
  QVERIFY(state.currentThumbnail.isEmpty());
  QVERIFY(state.pagePicture.isNull());
  QVERIFY(state.canvas.CanvasOwned().empty());
  QCOMPARE(editor.c().pageTabs->currentWidget(), editor.c().screensTab);

  editor.click("Screen_1");
  QCOMPARE(editor.prompts.messages.size(), 1);
  QCOMPARE(state.pageKey, QStringLiteral("Screen_1"));
}

void OpenSkinTest::cancelledOpenChangesNothing() {
  Editor editor;
  editor.prompts.cancelDialog();
  editor.form.ChooseAndOpenSkin();
  QCOMPARE(editor.prompts.unansweredCount(), 0);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QCOMPARE(editor.form.windowTitle(), kStockCaption);
  QVERIFY(editor.c().startupLogo->isVisible());
  QVERIFY(!editor.c().pageTabs->isEnabled());
  QVERIFY(!editor.state().document.IsLoaded());
}

void OpenSkinTest::skinWithoutScreensShowsTheFirstDialog() {
  CatalogSkinFixture skin;
  skin.addPicture("Dialogs/exit_off.png");
  skin.addPicture("Dialogs/okbox_off.png");
  Editor editor;
  editor.open(skin.writeSkinXml());
  QCOMPARE(editor.prompts.messages, QStringList{kNoScreen});
  QCOMPARE(editor.state().pageKey, QStringLiteral("Dialog_0"));
  QCOMPARE(editor.state().pageRecord, std::string("DIALOGS_EXIT,exit_off.png"));
  QCOMPARE(editor.form.currentThumbnail(), editor.thumbnail("Dialog_0"));
  QCOMPARE(editor.c().pageTabs->currentWidget(), editor.c().dialogsTab);
  QVERIFY(editor.c().pageTabs->isEnabled());

  // The editor stays usable: another page shows, the skin saves.
  editor.click("Dialog_1");
  QCOMPARE(editor.state().pageKey, QStringLiteral("Dialog_1"));
  QVERIFY(editor.form.Save());
  QCOMPARE(editor.prompts.messages.size(), 1);
}

void OpenSkinTest::skinWithoutPicturesShowsNoPage() {
  CatalogSkinFixture first;
  first.addCatalogPictures();
  CatalogSkinFixture empty;
  Editor editor;
  editor.open(first.writeSkinXml());
  editor.prompts.answerDiscard();  // the first skin's page-show corrections are unsaved
  editor.open(empty.writeSkinXml());
  QCOMPARE(editor.prompts.messages, QStringList{kNoScreen});
  EditorState& state = editor.state();
  QCOMPARE(state.skinFileName, empty.file("skin.xml").toStdString());
  QVERIFY(state.pageKey.isEmpty());
  QVERIFY(state.pageRecord.empty());
  QVERIFY(state.pagePicture.isNull());
  QVERIFY(editor.c().pageArea->pagePicture().isNull());
  QVERIFY(editor.c().pictureWidthField->text().isEmpty());
  QVERIFY(state.canvas.CanvasOwned().empty());
  QVERIFY(!editor.form.currentThumbnail());
  QVERIFY(editor.thumbnails(editor.c().screensTab).isEmpty());
  QVERIFY(editor.thumbnails(editor.c().dialogsTab).isEmpty());

  editor.form.ShowDownPictures();  // nothing to show again, nothing fails
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY(editor.form.Save());
}

void OpenSkinTest::secondOpenWhileADialogIsShownShowsTheFirstScreen() {
  CatalogSkinFixture first;
  first.addCatalogPictures();
  CatalogSkinFixture second;
  second.addPicture("Screens/radio_off.png");
  second.addPicture("Dialogs/time_off.png");
  Editor editor;
  editor.open(first.writeSkinXml());
  editor.click("Dialog_3");
  editor.c().pageTabs->setCurrentWidget(editor.c().dialogsTab);

  editor.prompts.answerDiscard();  // the first skin's page-show corrections are unsaved
  editor.open(second.writeSkinXml());
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(editor.state().pageRecord, std::string("SCREENS_RADIO,radio_off.png"));
  QCOMPARE(editor.form.currentThumbnail(), editor.thumbnail("Screen_0"));
  QCOMPARE(editor.c().pageTabs->currentWidget(), editor.c().screensTab);
  QCOMPARE(editor.thumbnails(editor.c().dialogsTab).size(), 1);
}

void OpenSkinTest::openStartsFromTheOffPictures() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  const QString skinFile = skin.writeSkinXml();
  Editor editor;
  editor.open(skinFile);
  editor.form.ShowDownPictures();
  QCOMPARE(editor.state().menuImageFiles, std::vector<std::string>{"menu_down.png"});
  QCOMPARE(ColourOf(editor.state().pagePicture), kDownColour);

  editor.prompts.answerDiscard();  // the first skin's page-show corrections are unsaved
  editor.open(skinFile);
  QCOMPARE(editor.state().availableScreens.imageFiles.front(), std::string("main_off.png"));
  QCOMPARE(editor.state().menuImageFiles, std::vector<std::string>{"menu_off.png"});
  QCOMPARE(editor.thumbnail("Screen_0")->pageRecord(), std::string("SCREENS_MAIN,main_off.png"));
  QCOMPARE(ColourOf(editor.state().pagePicture), kOffColour);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

void OpenSkinTest::relativeFileNameIsMadeFull() {
  // As given on the command line.
  CatalogSkinFixture skin;
  skin.addPicture("Screens/main_off.png");
  const QString skinFile = skin.writeSkinXml();
  const QString before = QDir::currentPath();
  QVERIFY(QDir::setCurrent(skin.folder()));
  Editor editor;
  const bool opened = editor.form.OpenSkinFile("skin.xml");
  QDir::setCurrent(before);
  QVERIFY(opened);
  QCOMPARE(editor.state().skinFileName, skinFile.toStdString());
  QCOMPARE(editor.form.windowTitle(), kStockCaption + " - " + skinFile + "[*]");
}

// The size fields show more than the four digits the typed fields take.
void OpenSkinTest::wholePageSizeIsShown() {
  CatalogSkinFixture skin;
  skin.addPicture("Screens/main_off.png", kOffColour, QSize(10240, 2));
  Editor editor;
  editor.open(skin.writeSkinXml(QSize(10240, 2)));
  QCOMPARE(editor.c().pictureWidthField->text(), QStringLiteral("10240"));
  QCOMPARE(editor.c().pictureHeightField->text(), QStringLiteral("2"));
}

namespace {

// Every catalog picture in one colour, one of them unreadable when broken is given.
void AddColouredPictures(const CatalogSkinFixture& skin, const QColor& colour,
                         const QString& broken = QString()) {
  for (const auto& [folder, rows] : {std::pair(QStringLiteral("Screens/"), ScreenCatalog()),
                                     std::pair(QStringLiteral("Dialogs/"), DialogCatalog())})
    for (const CatalogRow& row : rows)
      skin.addPicture(folder + QString::fromStdString(row.imageFile), colour);
  if (!broken.isEmpty())
    skin.writeText(broken, "not a picture");
}

// The strips' thumbnails all hold a picture in colour.
void CheckThumbnailColours(const Editor& editor, const QColor& colour) {
  for (QWidget* tab : {editor.c().screensTab, editor.c().dialogsTab})
    for (const PageThumbnail* thumbnail : editor.thumbnails(tab)) {
      QVERIFY2(!thumbnail->isBroken(), qPrintable(thumbnail->pageKey()));
      QCOMPARE(thumbnail->picture().pixelColor(0, 0), colour);
    }
}

}  // namespace

// The open returns with the first page shown; the thumbnails and the message about the
// unreadable picture arrive through the event loop.
// While the window goes on, the reads leave it a core: on a pool of one or two threads they run
// one at a time, each read's end starting the next, and all come in.
void OpenSkinTest::firstPageShowsBeforeTheStripsFill_data() {
  QTest::addColumn<int>("poolThreads");
  QTest::newRow("one thread") << 1;
  QTest::newRow("two threads") << 2;
  QTest::newRow("four threads") << 4;
}

void OpenSkinTest::firstPageShowsBeforeTheStripsFill() {
  QFETCH(int, poolThreads);
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threadsBefore = pool->maxThreadCount();
  pool->setMaxThreadCount(poolThreads);
  const auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threadsBefore); });
  CatalogSkinFixture skin;
  AddColouredPictures(skin, kOffColour, "Dialogs/cdripper_off.png");
  Editor editor;
  QVERIFY(editor.form.OpenSkinFile(skin.writeSkinXml()));

  EditorState& state = editor.state();
  QCOMPARE(state.pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(ColourOf(state.pagePicture), kOffColour);
  QVERIFY(state.canvas.FindCanvasOwned("Screen_1"));
  QVERIFY(editor.form.StripPicturesPending());
  QVERIFY(editor.prompts.messages.isEmpty());
  for (QWidget* tab : {editor.c().screensTab, editor.c().dialogsTab}) {
    QVERIFY(!editor.thumbnails(tab).isEmpty());
    for (const PageThumbnail* thumbnail : editor.thumbnails(tab)) {
      QVERIFY(thumbnail->picture().isNull());
      QVERIFY(!thumbnail->isBroken());
    }
  }

  editor.waitForStrips();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains("cdripper_off.png"),
           qPrintable(editor.prompts.messages.front()));
  QVERIFY(editor.thumbnail("Dialog_1")->isBroken());
  QCOMPARE(editor.thumbnail("Screen_3")->picture().pixelColor(0, 0), kOffColour);
}

// The first skin's pictures, read or still being read, never reach the second skin's strips,
// nor does the message about its unreadable picture.
void OpenSkinTest::reopenWhileReadingShowsOnlyTheNewPictures() {
  const QColor second(30, 160, 40);
  CatalogSkinFixture first;
  AddColouredPictures(first, kOffColour, "Screens/radio_off.png");
  CatalogSkinFixture next;
  AddColouredPictures(next, second);
  Editor editor;
  QVERIFY(editor.form.OpenSkinFile(first.writeSkinXmlShownAsIs()));
  QVERIFY(editor.form.StripPicturesPending());
  QVERIFY(editor.form.OpenSkinFile(next.writeSkinXmlShownAsIs()));

  editor.waitForStrips();
  QTest::qWait(50);  // room for anything the first reading might still hand over
  QCOMPARE(editor.state().skinFolder, (next.folder() + "/").toStdString());
  CheckThumbnailColours(editor, second);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// OFF and DOWN rebuild the strips: the open's pictures still being read do not come in over
// the switch's.
void OpenSkinTest::pictureSwitchWhileReadingKeepsItsPictures() {
  CatalogSkinFixture skin;
  skin.addCatalogPictures();
  Editor editor;
  QVERIFY(editor.form.OpenSkinFile(skin.writeSkinXml()));
  QVERIFY(editor.form.StripPicturesPending());
  editor.form.ShowDownPictures();
  QVERIFY(!editor.form.StripPicturesPending());
  QTest::qWait(50);
  QCOMPARE(editor.thumbnail("Screen_0")->picture().pixelColor(0, 0), kDownColour);
  QCOMPARE(ColourOf(editor.state().pagePicture), kDownColour);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// The window goes while its strips' pictures are read: nothing is handed to it afterwards.
void OpenSkinTest::closeWhileReading() {
  QTemporaryDir dir;
  const QString skinFile = WriteSampleSkin(dir.filePath("sample"));
  QVERIFY2(!skinFile.isEmpty(), "the sample skin tool failed");
  {
    Editor editor;
    QVERIFY(editor.form.OpenSkinFile(skinFile));
    QVERIFY(editor.form.StripPicturesPending());
  }
  QTest::qWait(50);
  QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
}

// A window that is never painted reads its thumbnails all the same.
void OpenSkinTest::hiddenWindowFillsItsStrips() {
  CatalogSkinFixture skin;
  AddColouredPictures(skin, kOffColour);
  ScriptedPrompts prompts;
  MainWindow form(prompts);
  QVERIFY(form.OpenSkinFile(skin.writeSkinXml()));
  QTRY_VERIFY_WITH_TIMEOUT(!form.StripPicturesPending(), 20000);
  const auto* thumbnail = form.controls().dialogsTab->findChild<PageThumbnail*>("Dialog_2");
  QVERIFY(thumbnail);
  QCOMPARE(thumbnail->picture().pixelColor(0, 0), kOffColour);
  QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.join('\n')));
}

QTEST_MAIN(OpenSkinTest)
#include "test_open_skin.moc"
