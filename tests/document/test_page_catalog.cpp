// The built-in tables of the host's pages and the fixed lists, row by row.
#include <QSet>
#include <QTest>
#include <utility>

#include "document/page_catalog.h"

using namespace pavona;

namespace {

// Converts each string in order, so QCOMPARE can show two lists side by side when they differ. An
// empty input gives an empty list.
QStringList Texts(const std::vector<std::string>& list) {
  QStringList texts;
  for (const std::string& text : list)
    texts << QString::fromStdString(text);
  return texts;
}

// A few rows whose places the rest of the editor relies on: the first screen, the mixer
// pages, the secondary GPS view, the last rows, and two pages that share an element.
void AddKnownRows(const std::vector<std::pair<int, std::vector<const char*>>>& rows) {
  // Each row's texts must hold at least three entries, in the order caption, element path, image
  // file, because they are read by index without a check. The row number also becomes the data
  // tag, so row 19 appears as "19" in the test output.
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("elementPath");
  QTest::addColumn<QString>("imageFile");
  for (const auto& [row, texts] : rows)
    QTest::addRow("%d", row) << row << texts[0] << texts[1] << texts[2];
}

// Reads the current data row through QFETCH. It therefore works only inside a slot whose _data
// function was filled by AddKnownRows.
void CompareRow(const std::vector<CatalogRow>& catalog) {
  QFETCH(int, row);
  QFETCH(QString, caption);
  QFETCH(QString, elementPath);
  QFETCH(QString, imageFile);
  // Checked before indexing, so a table shorter than expected fails here instead of reading past
  // its end.
  QVERIFY(row < int(catalog.size()));
  QCOMPARE(QString::fromStdString(catalog[row].caption), caption);
  QCOMPARE(QString::fromStdString(catalog[row].elementPath), elementPath);
  QCOMPARE(QString::fromStdString(catalog[row].imageFile), imageFile);
}

// Facts every row of a table holds: a caption, an upper-case element path under one of the
// given first names, a lower-case PNG picture named once in the table.
void CheckEveryRow(const std::vector<CatalogRow>& catalog, const QStringList& firstNames) {
  // Holds each picture already seen. A second row naming the same file fails at the duplicate
  // check and prints that file's name.
  QSet<QString> pictures;
  for (const CatalogRow& row : catalog) {
    const QString caption = QString::fromStdString(row.caption);
    const QString path = QString::fromStdString(row.elementPath);
    const QString picture = QString::fromStdString(row.imageFile);
    QVERIFY2(!caption.trimmed().isEmpty(), qPrintable(path));
    // Comparing the path with its own upper-case form fails on any lower-case letter, such as
    // "SCREENS_Main".
    QCOMPARE(path, path.toUpper());
    // The section before the first underscore is the first name, so
    // "SCREENS_GPS_MAINGPS_SECONDARY" gives "SCREENS". A path with no underscore, such as
    // "EXTERNALAPPS", yields the whole path, which is why that name is in the screen list.
    QVERIFY2(firstNames.contains(path.section(QLatin1Char('_'), 0, 0)), qPrintable(path));
    QVERIFY2(picture.endsWith(QLatin1String(".png")), qPrintable(picture));
    QCOMPARE(picture, picture.toLower());
    QVERIFY2(!pictures.contains(picture), qPrintable(picture));
    pictures.insert(picture);
  }
}

// How many different elements the rows show.
int DistinctElements(const std::vector<CatalogRow>& catalog) {
  // Rows that share a path collapse into one entry, so the result counts elements, not rows.
  QSet<QString> paths;
  for (const CatalogRow& row : catalog)
    paths.insert(QString::fromStdString(row.elementPath));
  return paths.size();
}

}  // namespace

class CatalogTest : public QObject {
  Q_OBJECT

 private slots:
  void screenRows_data() {
    AddKnownRows({
        {0, {"Main Screen", "SCREENS_MAIN", "main_off.png"}},
        {2, {"Main Picture Screen", "SCREENS_MEDIA", "mediaart_off.png"}},
        {6, {"Mixer Main", "SCREENS_MIXERMAIN", "mixer_main.png"}},
        {7, {"Mixer EQ", "SCREENS_MIXEREQ", "mixer_eq.png"}},
        {8, {"Mixer Levels", "SCREENS_MIXERLEVELS", "mixer_levels.png"}},
        {9, {"Radio", "SCREENS_RADIO", "radio_off.png"}},
        {19,
         {"GPS - MainScreen Secondary Show Turns", "SCREENS_GPS_MAINGPS_SECONDARY",
          "fullgps_off_secondary_turn.png"}},
        {25, {"External Apps - Full", "EXTERNALAPPS", "fullexternal_off.png"}},
    });
  }
  void screenRows() { CompareRow(ScreenCatalog()); }

  void dialogRows_data() {
    AddKnownRows({
        {0, {"CDDB", "DIALOGS_CDDBQUERY", "cddbquery_off.png"}},
        {9, {"Navigation Menu", "SCREENS_GPS_MENUDIALOG", "gpsmenudialog2_off.png"}},
        {11, {"Navigation Menu", "SCREENS_GPS_NAVDIALOG", "gpsnavdialog1_off.png"}},
        {17, {"OSK (Keyboard)", "DIALOGS_OSK", "osk_off.png"}},
        {24, {"Yes\\No Dialog", "DIALOGS_YESNO", "yesno_off.png"}},
    });
  }
  void dialogRows() { CompareRow(DialogCatalog()); }

  // The dialog table accepts SCREENS as a first name because its navigation menu rows 9 and 11
  // live under SCREENS_GPS.
  void everyRow() {
    CheckEveryRow(ScreenCatalog(), {"SCREENS", "EXTERNALAPPS"});
    CheckEveryRow(DialogCatalog(), {"DIALOGS", "SCREENS"});
    // Several pictures of one element (the GPS views, the media screens) are separate pages.
    QCOMPARE(DistinctElements(ScreenCatalog()), 16);
    QCOMPARE(DistinctElements(DialogCatalog()), 22);
  }

  void catalogSizes() {
    // With these sizes, rows 25 and 24 in the _data lists are the last rows of each table.
    QCOMPARE(ScreenCatalog().size(), std::size_t(26));
    QCOMPARE(DialogCatalog().size(), std::size_t(25));
  }

  void fixedLists() {
    QCOMPARE(Texts(DefaultMenuImageFiles()), QStringList{"menu_off.png"});
    QCOMPARE(Texts(PictureBoxPaths()),
             (QStringList{"SCREENS_MAIN_PICTUREBOXES", "SCREENS_GPS_MAINGPS_PICTUREBOXES"}));
    QCOMPARE(QString(kPictureBoxesPath), QString("SCREENS_MAIN_PICTUREBOXES"));
    QCOMPARE(Texts(LogoPaths()), QStringList{"SCREENS_MAIN_LOGO"});
    QCOMPARE(Texts(LogoFiles()), QStringList{"Logo.Png"});
    QCOMPARE(Texts(MainIconFiles()),
             (QStringList{"media.png", "radio.png", "xm.png", "gps.png", "phone.png", "dvd.png"}));
    QCOMPARE(Texts(StatusIconFiles()), (QStringList{"headset.png", "signal5.png", "battery4.png"}));
    QCOMPARE(Texts(ValueElementNames()),
             (QStringList{"X", "Y", "WIDTH", "HEIGHT", "ICONX", "ICONY", "ICONWIDTH", "ICONHEIGHT",
                          "FONTNAME", "FONTSIZE", "FONTCOLOR", "SECONDCOLOR", "ENABLETEXT"}));
  }

  // A perRowAsked of 0 selects the screen strip. Any other value goes to DialogsStripGeometry, and
  // the expected per-row count equals the asked value, 13 or 12, while every other field stays the
  // same.
  void stripGeometry_data() {
    QTest::addColumn<int>("perRowAsked");
    QTest::addColumn<QList<int>>("expected");  // width, height, per row, gap, row gap,
                                               // caption offset, caption width
    QTest::newRow("screens") << 0 << QList<int>{85, 35, 10, 15, 40, 35, 80};
    QTest::newRow("dialogs on open") << 13 << QList<int>{60, 60, 13, 15, 45, 60, 70};
    QTest::newRow("dialogs on off/down") << 12 << QList<int>{60, 60, 12, 15, 45, 60, 70};
  }
  void stripGeometry() {
    QFETCH(int, perRowAsked);
    QFETCH(QList<int>, expected);
    const StripGeometry g =
        perRowAsked == 0 ? ScreensStripGeometry() : DialogsStripGeometry(perRowAsked);
    // The seven fields are packed in the order given by the column comment, so one QCOMPARE checks
    // them all and shows which one differs.
    QCOMPARE((QList<int>{g.thumbWidth, g.thumbHeight, g.perRow, g.gap, g.rowGap, g.captionOffset,
                         g.captionWidth}),
             expected);
  }
};

QTEST_MAIN(CatalogTest)
#include "test_page_catalog.moc"
