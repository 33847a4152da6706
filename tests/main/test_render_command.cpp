// pavona render: a page rendered by the command is the page area's own paint of that page,
// pixel for pixel at the objects' middles and the picture's corners; scaled and without the
// editor's marks; every page into a folder; a read-only skin folder left as it was.
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "main/commands.h"
#include "main/tahoma_stand_ins.h"
#include "overlay/widgets/page_area.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "support/fault_skin.h"
#include "support/folder_state.h"
#include "support/scripted_prompts.h"

using namespace pavona;

namespace {

// Compares the render command against the window's own page area. A MainWindow opens the sample
// skin, shows a page through its thumbnail and paints it, while the command renders the same page
// to files by name or key, at double scale and without overlay marks. Run calls RunSkinCommand
// in-process, returns its exit code and hands back the error text when asked. The sample skin is
// written once in initTestCase and shared through dir and skinFile. Other slots render every page
// from a read-only folder, render a page whose build stops on an error, and check the refusals
// that exit with 2.
int Run(const QStringList& arguments, QString* errors = nullptr) {
  QString output;
  QString failures;
  QTextStream out(&output);
  QTextStream err(&failures);
  const int code = RunSkinCommand(QStringList{QStringLiteral("pavona")} + arguments, out, err);
  err.flush();
  if (errors)
    *errors = failures;
  return code;
}

// The points compared: the middle of every object drawn over the picture whose look does not
// change with the clock (the sample texts of dates and times do), and the picture's corners.
QList<QPoint> PointsToCompare(const EditorState& state) {
  const QRect picture(QPoint(0, 0), state.pagePicture.size());
  QList<QPoint> points{picture.topLeft(), picture.topRight(), picture.bottomLeft(),
                       picture.bottomRight()};
  for (const OverlayObject* object : state.canvas.StackingOrder()) {
    const QPoint middle = object->bounds.center() - QPoint(0, PageArea::kPictureTop);
    // Any digit in an object's text is taken as a date or time whose look changes between the
    // paint and the render, so such objects are left out.
    const bool timed = object->text().contains(QRegularExpression(QStringLiteral("\\d")));
    // Hidden objects and middles off the picture are skipped, while the four corners are always
    // compared.
    if (object->visible && !timed && picture.contains(middle))
      points << middle;
  }
  return points;
}

}  // namespace

class RenderCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PreferTahomaStandIns();
    QVERIFY(dir.isValid());
    skinFile = WriteSampleSkin(dir.filePath("sample"));
    QVERIFY(!skinFile.isEmpty());
  }

  void pageIsThePageAreasPaint_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("main screen, icons, logo and menu") << "Screen_0"
                                                       << "SCREENS_MAIN";
    QTest::newRow("radio") << "Screen_9"
                           << "SCREENS_RADIO";
    QTest::newRow("keyboard dialog") << "Dialog_17"
                                     << "DIALOGS_OSK";
  }

  void pageIsThePageAreasPaint() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    ScriptedPrompts prompts;
    MainWindow form(prompts);
    form.show();
    QVERIFY(form.OpenSkinFile(skinFile));
    // Icons and menu are switched on so their objects are part of the paint the command has to
    // match.
    form.controls().iconsCheck->setChecked(true);
    form.controls().menuCheck->setChecked(true);
    QWidget* tab =
        key.startsWith("Screen") ? form.controls().screensTab : form.controls().dialogsTab;
    form.ShowThumbnailPage(tab->findChild<PageThumbnail*>(key));
    QCOMPARE(form.state().pageKey, key);
    const QImage panel = form.controls().pageArea->render();

    const QString plain = dir.filePath(name + ".png");
    const QString doubled = dir.filePath(name + "-2.png");
    const QString unmarked = dir.filePath(name + "-plain.png");
    QCOMPARE(Run({"render", skinFile, "--page", name, "-o", plain}), 0);
    // The doubled render names the page by its key, so both ways of naming a page are used.
    QCOMPARE(Run({"render", skinFile, "--page", key, "-o", doubled, "--scale", "2"}), 0);
    QCOMPARE(Run({"render", skinFile, "--page", name, "-o", unmarked, "--no-overlay"}), 0);
    const QImage rendered(plain);
    const QImage scaled(doubled);
    const QImage withoutMarks(unmarked);
    QCOMPARE(rendered.size(), form.state().pagePicture.size());
    QCOMPARE(scaled.size(), rendered.size() * 2);

    // Offset of the picture inside the page area's paint: picture point p is compared with panel
    // point p plus this offset.
    const QPoint onPanel(PageArea::kPictureLeft, PageArea::kPictureTop);
    const QList<QPoint> points = PointsToCompare(form.state());
    // Four corners plus more than four objects, so the comparison cannot pass on the corners
    // alone.
    QVERIFY(points.size() > 8);
    for (const QPoint& at : points) {
      const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
      QVERIFY2(rendered.pixel(at) == panel.pixel(at + onPanel), qPrintable(where));
      // At scale 2 the pixel at 2p must equal the unscaled pixel at p, for example (10,5) is read
      // at (20,10).
      QVERIFY2(scaled.pixel(at * 2) == rendered.pixel(at), qPrintable(where));
    }
    // Without the marks, a button's inside over nothing but the picture shows the picture.
    const OverlayModel& canvas = form.state().canvas;
    const auto onlyOverPicture = [&canvas](const OverlayObject& shape, QPoint point) {
      for (const OverlayObject* other : canvas.StackingOrder())
        if (other != &shape && other->visible && other->bounds.contains(point))
          return false;
      return true;
    };
    int shapesSeen = 0;
    for (const OverlayObject* object : canvas.StackingOrder()) {
      // Two pixels in from the shape's top-left corner, in page-area coordinates, then shifted
      // into picture coordinates.
      const QPoint inside = object->bounds.topLeft() + QPoint(2, 2);
      const QPoint at = inside - onPanel;
      // Shapes under 5 pixels, outside the picture, or overlapped at that point by another visible
      // object are skipped, so the unmarked pixel can only be the picture's own.
      if (!object->isShape() || !object->visible || object->bounds.width() < 5 ||
          object->bounds.height() < 5 || !rendered.rect().contains(at) ||
          !onlyOverPicture(*object, inside))
        continue;
      ++shapesSeen;
      QCOMPARE(withoutMarks.pixel(at), form.state().pagePicture.pixel(at));
      // With marks the same pixel must differ, which shows the mark was drawn there.
      QVERIFY(withoutMarks.pixel(at) != rendered.pixel(at));
    }
    // At least one shape must qualify, or the checks above prove nothing.
    QVERIFY(shapesSeen > 0);
  }

  void allPagesIntoAFolderLeaveTheSkinAsItWas() {
    const QString skin = WriteSampleSkin(dir.filePath("read-only"));
    QVERIFY(!skin.isEmpty());
    const QString folder = QFileInfo(skin).path();
    MakeReadOnly(folder);
    const QStringList before = FolderState(folder);

    const QString out = dir.filePath("pages");
    QString errors;
    // Two worker threads render every page, and nothing may reach the error stream.
    QCOMPARE(Run({"render", skin, "--all", "-o", out, "--threads", "2"}, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(FolderState(folder), before);
    MakeWritable(folder);

    const QStringList written = QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(written.size(), 51);  // the sample skin offers every page of the catalog
    // Some files carry a picture name after the page name and a dash, as in
    // SCREENS_MEDIA-mediaart_off.png.
    for (const char* name : {"SCREENS_MAIN.png", "SCREENS_MEDIA-mediaart_off.png",
                             "DIALOGS_OSK.png", "SCREENS_GPS_MAINGPS-fullgps_off.png"})
      QVERIFY2(written.contains(name), qPrintable(name));
    QVERIFY(!QImage(QDir(out).filePath("DIALOGS_OSK.png")).isNull());
  }

  // What the window would say while showing the page is said, and what was built is written.
  void pageThatStopsIsWrittenAsFarAsItWasBuilt() {
    const QString skin = WriteFaultSkin(
        dir.filePath("stops"),
        QString::fromLatin1(kCleanOkBox).replace("</OK>", "<FONTCOLOR>red</FONTCOLOR>\n</OK>"));
    QVERIFY(!skin.isEmpty());
    const QString out = dir.filePath("stops.png");
    QString errors;
    // Exit code 1 and the one message the window would show, yet the file is still written at the
    // picture's size, 200 x 100.
    QCOMPARE(Run({"render", skin, "--page", "DIALOGS_OKBOX", "-o", out}, &errors), 1);
    QCOMPARE(errors.trimmed(), QStringLiteral("pavona: DIALOGS_OKBOX: Invalid Color string"));
    const QImage written(out);
    QCOMPARE(written.size(), QSize(200, 100));
    // The button was placed before its label's colour stopped the build: it shows inverted.
    QCOMPARE(written.pixel(15, 15 - PageArea::kPictureTop), qRgb(0xBF, 0x9F, 0x7F));
  }

  void refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // An unknown page is reported with the program prefix, the usage refusals below without it;
    // every row exits with 2.
    QTest::newRow("no page named") << QStringList{"--page", "NO_SUCH_PAGE", "-o", "x.png"}
                                   << "pavona: The skin has no page NO_SUCH_PAGE";
    QTest::newRow("page and all") << QStringList{"--page", "SCREENS_MAIN", "--all", "-o", "x"}
                                  << "Give either --page PAGE or --all.";
    QTest::newRow("no output") << QStringList{"--all"} << "Give the output with -o.";
    QTest::newRow("bad scale") << QStringList{"--all", "-o", "x", "--scale", "0"}
                               << "The scale is a whole number from 1 to 16.";
  }

  void refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QString errors;
    QCOMPARE(Run(QStringList{"render", skinFile} + arguments, &errors), 2);
    QCOMPARE(errors.trimmed(), message);
  }

 private:
  QTemporaryDir dir;
  QString skinFile;
};

QTEST_MAIN(RenderCommandTest)
#include "test_render_command.moc"
