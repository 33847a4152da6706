// Showing a page by its thumbnail, the check of its size against the document, and the
// OFF/DOWN switch of every page picture; a page picture that inflates to gigabytes.
#include <QPointer>
#include <QTest>

#include "document/skin_document.h"
#include "overlay/picture_loader.h"
#include "shell_fixture.h"
#include "support/cpu_time_limit.h"
#include "support/inflating_png.h"

using namespace pavona;

namespace {

// The exact text of the yes/no questions, compared verbatim with prompts.questions.
const QString kWidthQuestion =
    QStringLiteral("Image Width is out of sync with XML Would you like me to Fix the XML?");
const QString kHeightQuestion =
    QStringLiteral("Image Height is out of sync with XML Would you like me to Fix the XML?");

// Writes an attribute straight into the document, without the editor knowing, so only a later page
// show that rereads the document reflects it.
void SetValue(EditorState& state, const std::string& path, const std::string& name,
              const std::string& text) {
  WriteValue(ResolveElementPath(state.document, path), name, text);
}

}  // namespace

class PageSwitchingTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void clickShowsThePage();
  void clickingTheShownPageRebuildsItFromTheDocument();
  void showPageRebuildsTheCurrentPageAndKeepsTheSelection();
  void sizeCheck_data();
  void sizeCheck();
  void sizeCheckGoesByPageKey_data();
  void sizeCheckGoesByPageKey();
  void pageWhosePictureVanishedStaysUnshown();
  void hugeValueShowsCutInTheMessage();
  void downAndOffSwitchEveryPicture();
  void downWithAMissingPictureChangesNothing();
  void shownPageIsMarked();
  void pictureInflatingToGigabytesIsShownFromItsRows();

 private:
  // A new fixture is built for each test, so files one test deletes exist again in the next.
  std::unique_ptr<CatalogSkinFixture> skin_;
};

// Qt Test runs init before every test function: each test gets every catalog picture and a fresh
// skin.xml.
void PageSwitchingTest::init() {
  skin_ = std::make_unique<CatalogSkinFixture>();
  skin_->addCatalogPictures();
  skin_->writeSkinXml();
}

void PageSwitchingTest::clickShowsThePage() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  // Fonts are unchecked and text controls enabled first, so the asserts after the click show that
  // a thumbnail click resets both.
  editor.c().fontsCheck->setChecked(false);
  editor.form.EnableTextControls();
  // A selection made before the click has to be gone afterwards.
  state.canvas.setSelected(state.canvas.CanvasOwned().front());

  editor.click("Screen_3");
  QCOMPARE(state.pageKey, QStringLiteral("Screen_3"));
  QCOMPARE(state.currentThumbnail, QStringLiteral("Screen_3"));
  QCOMPARE(editor.form.currentThumbnail(), editor.thumbnail("Screen_3"));
  QCOMPARE(state.pageRecord, std::string("SCREENS_MEDIAMANAGER,mediamanager_off.png"));
  // The picture is loaded from the catalog file of the clicked page; the size fields then show its
  // 80 × 48.
  QCOMPARE(state.pagePicture.size(), kPictureSize);
  QCOMPARE(editor.c().pageArea->pagePicture(), state.pagePicture);
  QCOMPARE(editor.c().pictureWidthField->text(), QStringLiteral("80"));
  QCOMPARE(editor.c().pictureHeightField->text(), QStringLiteral("48"));
  QVERIFY(ObjectFor(state, "SCREENS_MEDIAMANAGER_BUTTONS_BUTTON1"));
  QVERIFY(state.canvas.selected() == nullptr);
  QVERIFY(editor.c().fontsCheck->isChecked());
  QVERIFY(state.objectBox.fonts);
  QVERIFY(!editor.c().objectFontBox->isEnabled());
  QVERIFY(!editor.c().textShownCheck->isEnabled());

  // After the switch to a dialog, the screen's objects are gone: the overlay holds the objects of
  // one page at a time.
  editor.click("Dialog_14");
  QCOMPARE(state.pageKey, QStringLiteral("Dialog_14"));
  QCOMPARE(state.pageRecord, std::string("DIALOGS_NUMBERPAD,numberpad_off.png"));
  QVERIFY(ObjectFor(state, "DIALOGS_NUMBERPAD_BUTTONS_BUTTON1"));
  QVERIFY(!ObjectFor(state, "SCREENS_MEDIAMANAGER_BUTTONS_BUTTON1"));
  // A page whose values match its picture shows no message.
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// Clicking the thumbnail of the page already shown still rebuilds its objects from the document.
// The 32-pixel move follows the X written behind the editor's back, and the selection is cleared
// as on any click.
void PageSwitchingTest::clickingTheShownPageRebuildsItFromTheDocument() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  editor.click("Screen_9");
  const QRect before = ObjectFor(state, "SCREENS_RADIO_BUTTONS_BUTTON1")->bounds;
  SetValue(state, "SCREENS_RADIO_BUTTONS_BUTTON1", "X", "42");
  state.canvas.setSelected(state.canvas.CanvasOwned().front());

  editor.click("Screen_9");
  const OverlayObject* rebuilt = ObjectFor(state, "SCREENS_RADIO_BUTTONS_BUTTON1");
  QVERIFY(rebuilt);
  QCOMPARE(rebuilt->bounds.left() - before.left(), 32);
  QVERIFY(state.canvas.selected() == nullptr);
}

void PageSwitchingTest::showPageRebuildsTheCurrentPageAndKeepsTheSelection() {
  Editor editor;
  // With no skin open there is no page key, so ShowPage leaves the picture null.
  editor.form.ShowPage();  // no page yet: nothing to show
  QVERIFY(editor.state().pagePicture.isNull());

  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  editor.click("Dialog_5");
  const QRect before = ObjectFor(state, "DIALOGS_FILEBROWSER_BUTTONS_BUTTON1")->bounds;
  SetValue(state, "DIALOGS_FILEBROWSER_BUTTONS_BUTTON1", "Y", "30");
  editor.c().fontsCheck->setChecked(false);

  // ShowPage rereads the changed Y, so the object moves down by 20, and fonts are checked again.
  editor.form.ShowPage();
  QCOMPARE(state.pageKey, QStringLiteral("Dialog_5"));
  QCOMPARE(ObjectFor(state, "DIALOGS_FILEBROWSER_BUTTONS_BUTTON1")->bounds.top() - before.top(),
           20);
  QVERIFY(editor.c().fontsCheck->isChecked());
  // Unlike a thumbnail click, showing the page again leaves the selection to the builders.
  QVERIFY(state.canvas.selected() != nullptr);
}

// Each row writes WIDTH and HEIGHT of SCREENS_RADIO, whose picture is 80 × 48. Width is asked
// before height. Yes stores the picture's value and No keeps the document's value.
void PageSwitchingTest::sizeCheck_data() {
  QTest::addColumn<QString>("width");
  QTest::addColumn<QString>("height");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<QStringList>("questions");
  QTest::addColumn<QString>("storedWidth");
  QTest::addColumn<QString>("storedHeight");
  QTest::newRow("in step") << "80"
                           << "48" << QList<bool>{} << QStringList{} << "80"
                           << "48";
  QTest::newRow("width fixed") << "100"
                               << "48" << QList<bool>{true} << QStringList{kWidthQuestion} << "80"
                               << "48";
  QTest::newRow("height kept") << "80"
                               << "600" << QList<bool>{false} << QStringList{kHeightQuestion}
                               << "80"
                               << "600";
  QTest::newRow("both asked") << "100"
                              << "600" << QList<bool>{true, false}
                              << QStringList{kWidthQuestion, kHeightQuestion} << "80"
                              << "600";
  // "080" has the same number but is asked about anyway, so values are compared as text.
  QTest::newRow("leading zero is out of step")
      << "080"
      << "48" << QList<bool>{true} << QStringList{kWidthQuestion} << "80"
      << "48";
  // Empty values are asked about too, and the two Yes answers write 80 and 48.
  QTest::newRow("missing values") << ""
                                  << "" << QList<bool>{true, true}
                                  << QStringList{kWidthQuestion, kHeightQuestion} << "80"
                                  << "48";
}

void PageSwitchingTest::sizeCheck() {
  QFETCH(QString, width);
  QFETCH(QString, height);
  QFETCH(QList<bool>, answers);
  QFETCH(QStringList, questions);
  QFETCH(QString, storedWidth);
  QFETCH(QString, storedHeight);

  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  SetValue(state, "SCREENS_RADIO", "WIDTH", width.toStdString());
  SetValue(state, "SCREENS_RADIO", "HEIGHT", height.toStdString());
  // Answers are queued before the click, and each question takes the next answer in order.
  for (bool yes : answers)
    yes ? editor.prompts.answerYes() : editor.prompts.answerNo();

  editor.click("Screen_9");
  QCOMPARE(editor.prompts.questions, questions);
  QCOMPARE(Value(state, "SCREENS_RADIO", "WIDTH"), storedWidth.toStdString());
  QCOMPARE(Value(state, "SCREENS_RADIO", "HEIGHT"), storedHeight.toStdString());
  QCOMPARE(state.pageKey, QStringLiteral("Screen_9"));
}

void PageSwitchingTest::sizeCheckGoesByPageKey_data() {
  QTest::addColumn<QString>("missing");  // a screen picture the skin lacks
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("checked");
  QTest::newRow("GPS main") << ""
                            << "Screen_11" << true;
  QTest::newRow("destination status") << ""
                                      << "Screen_12" << true;
  for (int n = 13; n <= 18; ++n) {
    const QString key = "Screen_" + QString::number(n);
    QTest::newRow(qPrintable(key)) << "" << key << false;
  }
  QTest::newRow("secondary turns") << ""
                                   << "Screen_19" << true;
  // Without an earlier screen the keys move to other pages, and the rule goes with the keys.
  QTest::newRow("shifted 12") << "media_off.png"
                              << "Screen_12" << true;
  QTest::newRow("shifted 13") << "media_off.png"
                              << "Screen_13" << false;
  QTest::newRow("shifted 18") << "media_off.png"
                              << "Screen_18" << false;
  QTest::newRow("shifted 10") << "media_off.png"
                              << "Screen_10" << true;
}

void PageSwitchingTest::sizeCheckGoesByPageKey() {
  QFETCH(QString, missing);
  QFETCH(QString, key);
  QFETCH(bool, checked);

  if (!missing.isEmpty())
    QVERIFY(QFile::remove(skin_->file("Screens/" + missing)));
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  // A width of 640 against the 80-pixel picture puts these two elements out of step with their
  // pictures.
  for (const char* path : {"SCREENS_GPS_MAINGPS", "SCREENS_GPS_MAINGPS_SECONDARY"})
    SetValue(state, path, "WIDTH", "640");
  // A No is queued only where a question is expected, so stored values stay unchanged and the
  // number of questions is the only outcome.
  if (checked)
    editor.prompts.answerNo();

  editor.click(key);
  QCOMPARE(state.pageKey, key);
  QCOMPARE(editor.prompts.questions.size(), checked ? 1 : 0);
}

void PageSwitchingTest::pageWhosePictureVanishedStaysUnshown() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  // The picture is removed after the open, so the failure happens on the click rather than on
  // loading.
  QVERIFY(QFile::remove(skin_->file("Screens/radio_off.png")));
  editor.click("Screen_9");
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains("radio_off.png"),
           qPrintable(editor.prompts.messages.front()));
  // The failed click leaves Screen_0, the page shown by the open, with its key, thumbnail and
  // record.
  QCOMPARE(editor.state().pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(editor.state().currentThumbnail, QStringLiteral("Screen_0"));
  QCOMPARE(editor.state().pageRecord, std::string("SCREENS_MAIN,main_off.png"));
}

// A megabyte in one coordinate must not go whole into the message box on every page show.
void PageSwitchingTest::hugeValueShowsCutInTheMessage() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  // The value is "12" followed by 1 << 20 = 1,048,576 'q's, 1,048,578 characters in all. It starts
  // like a number but is not one.
  const std::string huge = "12" + std::string(1 << 20, 'q');
  SetValue(editor.state(), "SCREENS_RADIO_BUTTONS_BUTTON1", "X", huge);

  editor.click("Screen_9");
  QCOMPARE(editor.prompts.messages.size(), 1);
  const QString& message = editor.prompts.messages.front();
  // The message quotes only the start of the value, gives its length, and ends with the fixed
  // text, all within 200 characters.
  QVERIFY2(message.size() < 200, qPrintable(message.left(200)));
  QVERIFY2(message.startsWith("'12qqq"), qPrintable(message));
  QVERIFY2(message.contains(QString(" (%1 characters)").arg(huge.size())), qPrintable(message));
  QVERIFY2(message.endsWith(" is not a valid integer value"), qPrintable(message));
}

void PageSwitchingTest::downAndOffSwitchEveryPicture() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  editor.click("Dialog_2");
  // A QPointer turns null when its widget is deleted, so it tells whether the strips were rebuilt.
  const QPointer<PageThumbnail> before = editor.thumbnail("Dialog_2");
  state.canvas.setSelected(state.canvas.CanvasOwned().front());

  // DOWN renames every page picture, rebuilds the strips, keeps the shown page and its mark, shows
  // the DOWN picture, and clears the selection.
  editor.form.ShowDownPictures();
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
  QVERIFY(before.isNull());  // the strips were built anew
  QCOMPARE(state.currentThumbnail, QStringLiteral("Dialog_2"));
  QCOMPARE(editor.form.currentThumbnail(), editor.thumbnail("Dialog_2"));
  QCOMPARE(state.pageKey, QStringLiteral("Dialog_2"));
  QCOMPARE(state.pageRecord, std::string("DIALOGS_DATETIME,datetime_down.png"));
  QCOMPARE(ColourOf(state.pagePicture), kDownColour);
  QCOMPARE(ColourOf(editor.thumbnail("Dialog_2")->picture()), kDownColour);
  // A name with "off" in the middle is renamed too, while the mixer name, which has none, keeps
  // its name.
  QCOMPARE(editor.thumbnail("Screen_19")->pageRecord(),
           std::string("SCREENS_GPS_MAINGPS_SECONDARY,fullgps_down_secondary_turn.png"));
  QCOMPARE(editor.thumbnail("Screen_6")->pageRecord(),
           std::string("SCREENS_MIXERMAIN,mixer_main.png"));
  QCOMPARE(state.menuImageFiles, std::vector<std::string>{"menu_down.png"});
  QVERIFY(state.canvas.selected() == nullptr);
  // The rebuilt Dialogs strip holds twelve a row.
  QCOMPARE(editor.thumbnail("Dialog_12")->geometry().topLeft(), QPoint(0, 105));

  // A second DOWN changes no name and shows the same pictures again.
  editor.form.ShowDownPictures();
  // After the first switch no name contains "off", so a second DOWN changes nothing.
  QCOMPARE(state.pageRecord, std::string("DIALOGS_DATETIME,datetime_down.png"));
  QCOMPARE(state.availableScreens.imageFiles.front(), std::string("main_down.png"));

  // The mixer pages have one picture for both.
  editor.click("Screen_6");
  // Screen_6's picture has no "off" in its name, so in DOWN mode it still shows the OFF colour.
  QCOMPARE(ColourOf(state.pagePicture), kOffColour);

  // OFF renames back and keeps Screen_6 shown.
  editor.form.ShowOffPictures();
  QCOMPARE(state.pageKey, QStringLiteral("Screen_6"));
  QCOMPARE(state.availableScreens.imageFiles.front(), std::string("main_off.png"));
  QCOMPARE(state.menuImageFiles, std::vector<std::string>{"menu_off.png"});
  editor.click("Screen_0");
  QCOMPARE(ColourOf(state.pagePicture), kOffColour);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

// With osk_down.png missing, DOWN shows one message naming it and changes nothing: names, menu,
// thumbnail widgets, record and picture stay as they were.
void PageSwitchingTest::downWithAMissingPictureChangesNothing() {
  QVERIFY(QFile::remove(skin_->file("Dialogs/osk_down.png")));
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  EditorState& state = editor.state();
  editor.click("Screen_9");
  const QList<PageThumbnail*> screens = editor.thumbnails(editor.c().screensTab);
  const QList<PageThumbnail*> dialogs = editor.thumbnails(editor.c().dialogsTab);
  const std::vector<std::string> names = state.availableDialogs.imageFiles;

  editor.form.ShowDownPictures();
  QCOMPARE(editor.prompts.messages.size(), 1);
  QVERIFY2(editor.prompts.messages.front().contains("osk_down.png"),
           qPrintable(editor.prompts.messages.front()));
  QCOMPARE(state.availableDialogs.imageFiles, names);
  QCOMPARE(state.availableScreens.imageFiles.front(), std::string("main_off.png"));
  QCOMPARE(state.menuImageFiles, std::vector<std::string>{"menu_off.png"});
  // The same widget pointers show that the strips were not rebuilt.
  QCOMPARE(editor.thumbnails(editor.c().screensTab), screens);
  QCOMPARE(editor.thumbnails(editor.c().dialogsTab), dialogs);
  QCOMPARE(state.pageRecord, std::string("SCREENS_RADIO,radio_off.png"));
  QCOMPARE(ColourOf(state.pagePicture), kOffColour);

  // OFF still works: it finds every "off" picture.
  editor.form.ShowOffPictures();
  // The count stays at 1, so OFF adds no message of its own.
  QCOMPARE(editor.prompts.messages.size(), 1);
  QCOMPARE(state.pageKey, QStringLiteral("Screen_9"));
}

// The thumbnail of the page shown is framed, on whichever tab.
void PageSwitchingTest::shownPageIsMarked() {
  Editor editor;
  editor.open(skin_->file("skin.xml"));
  const QList<PageThumbnail*> screens = editor.thumbnails(editor.c().screensTab);
  const QList<PageThumbnail*> dialogs = editor.thumbnails(editor.c().dialogsTab);
  QVERIFY(screens.size() > 2 && !dialogs.isEmpty());
  // Gathers the keys of every thumbnail marked current on both tabs; exactly one is expected at
  // each step.
  const auto current = [&editor] {
    QStringList keys;
    for (QWidget* tab : {editor.c().screensTab, editor.c().dialogsTab})
      for (const PageThumbnail* thumbnail : editor.thumbnails(tab))
        if (thumbnail->isCurrent())
          keys << thumbnail->pageKey();
    return keys;
  };
  // Right after the open, the mark is on the page the open showed.
  QCOMPARE(current(), QStringList({editor.state().currentThumbnail}));
  editor.click(screens[1]->pageKey());
  QCOMPARE(current(), QStringList({screens[1]->pageKey()}));
  // ShowThumbnailPage on a dialog moves the mark from the Screens tab to the Dialogs tab.
  editor.form.ShowThumbnailPage(dialogs.last());
  QCOMPARE(current(), QStringList({dialogs.last()->pageKey()}));
}

// The open that shows the page, a click on its thumbnail and the switch to DOWN and back each
// read its picture (and the thumbnails theirs) from the rows alone: the reader by itself spends
// minutes of processor time on these files.
void PageSwitchingTest::pictureInflatingToGigabytesIsShownFromItsRows() {
  // The shape matches the catalog picture size, so showing the page raises no size question.
  const PngShape shape{kPictureSize.width(), kPictureSize.height()};
  const QByteArray inflating = MakePng(shape, kSixteenGigabytes).file;
  skin_->writeText("Screens/main_off.png", inflating);
  skin_->writeText("Screens/main_down.png", inflating);
  // A plain PNG of the same shape, loaded normally, gives the image the inflating files are
  // expected to show.
  const QImage rows =
      LoadSkinPicture(skin_->writeText("plain.png", MakePng(shape).file).toStdString());
  Editor editor;
  EditorState& state = editor.state();
  // The limit covers the processor time of everything that follows: the open, the clicks and both
  // switches.
  const CpuTimeLimit limit(10);

  editor.open(skin_->file("skin.xml"));
  QCOMPARE(state.pageKey, QStringLiteral("Screen_0"));
  QCOMPARE(state.pagePicture, rows);
  editor.click("Screen_9");
  editor.click("Screen_0");
  QCOMPARE(state.pagePicture, rows);
  editor.form.ShowDownPictures();
  QCOMPARE(state.pageRecord, std::string("SCREENS_MAIN,main_down.png"));
  // Both the DOWN and OFF files inflate, so each switch shows the same image.
  QCOMPARE(state.pagePicture, rows);
  editor.form.ShowOffPictures();
  QCOMPARE(state.pageRecord, std::string("SCREENS_MAIN,main_off.png"));
  QCOMPARE(state.pagePicture, rows);
  QVERIFY2(editor.prompts.messages.isEmpty(), qPrintable(editor.prompts.messages.join('\n')));
}

QTEST_MAIN(PageSwitchingTest)
#include "test_page_switching.moc"
