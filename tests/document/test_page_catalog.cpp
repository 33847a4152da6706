// The built-in tables of the host's pages and the fixed lists, row by row.
#include <QTest>

#include "document/page_catalog.h"

using namespace pavona;

namespace {

QStringList Texts(const std::vector<std::string>& list) {
  QStringList texts;
  for (const std::string& text : list)
    texts << QString::fromStdString(text);
  return texts;
}

void AddRows(const std::vector<std::vector<const char*>>& rows) {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("elementPath");
  QTest::addColumn<QString>("imageFile");
  for (std::size_t i = 0; i < rows.size(); ++i)
    QTest::addRow("%zu", i) << int(i) << rows[i][0] << rows[i][1] << rows[i][2];
}

void CompareRow(const std::vector<CatalogRow>& catalog) {
  QFETCH(int, row);
  QFETCH(QString, caption);
  QFETCH(QString, elementPath);
  QFETCH(QString, imageFile);
  QVERIFY(row < int(catalog.size()));
  QCOMPARE(QString::fromStdString(catalog[row].caption), caption);
  QCOMPARE(QString::fromStdString(catalog[row].elementPath), elementPath);
  QCOMPARE(QString::fromStdString(catalog[row].imageFile), imageFile);
}

}  // namespace

class CatalogTest : public QObject {
  Q_OBJECT

 private slots:
  void screenRows_data() {
    AddRows({
        {"Main Screen", "SCREENS_MAIN", "main_off.png"},
        {"Main Media Screen", "SCREENS_MEDIA", "media_off.png"},
        {"Main Picture Screen", "SCREENS_MEDIA", "mediaart_off.png"},
        {"Media Manager - ListView", "SCREENS_MEDIAMANAGER", "mediamanager_off.png"},
        {"Media Manager - Album Art", "SCREENS_MEDIAMANAGER", "mediamanagerart_off.png"},
        {"Mixer", "SCREENS_MIXER", "mixer_off.png"},
        {"Mixer Main", "SCREENS_MIXERMAIN", "mixer_main.png"},
        {"Mixer EQ", "SCREENS_MIXEREQ", "mixer_eq.png"},
        {"Mixer Levels", "SCREENS_MIXERLEVELS", "mixer_levels.png"},
        {"Radio", "SCREENS_RADIO", "radio_off.png"},
        {"Sat Radio", "SCREENS_SATRADIO", "satradio_off.png"},
        {"GPS - MainScreen", "SCREENS_GPS_MAINGPS", "gps2_off.png"},
        {"GPS - MainScreen Destination Status ", "SCREENS_GPS_MAINGPS", "gps_off.png"},
        {"GPS - MainScreen Show Turns", "SCREENS_GPS_MAINGPS", "gps_off_turn.png"},
        {"GPS - MainScreen Full", "SCREENS_GPS_MAINGPS", "fullgps2_off.png"},
        {"GPS - MainScreen Full Destination Status", "SCREENS_GPS_MAINGPS", "fullgps_off.png"},
        {"GPS - MainScreen Show Turns", "SCREENS_GPS_MAINGPS", "fullgps_off_turn.png"},
        {"GPS - MainScreen Secondary", "SCREENS_GPS_MAINGPS", "fullgps2_off_secondary.png"},
        {"GPS - MainScreen Secondary Destination Status", "SCREENS_GPS_MAINGPS",
         "fullgps_off_secondary.png"},
        {"GPS - MainScreen Secondary Show Turns", "SCREENS_GPS_MAINGPS_SECONDARY",
         "fullgps_off_secondary_turn.png"},
        {"Phone", "SCREENS_PHONE", "phone_off.png"},
        {"DVD Player", "SCREENS_DVD", "dvd_off.png"},
        {"Video Player", "SCREENS_VIDEO", "video_off.png"},
        {"Utilities", "SCREENS_UTILITIES", "utilities_off.png"},
        {"External Apps - Half", "EXTERNALAPPS", "external_off.png"},
        {"External Apps - Full", "EXTERNALAPPS", "fullexternal_off.png"},
    });
  }
  void screenRows() { CompareRow(ScreenCatalog()); }

  void dialogRows_data() {
    AddRows({
        {"CDDB", "DIALOGS_CDDBQUERY", "cddbquery_off.png"},
        {"Import Dialog", "DIALOGS_CDRIPPER", "cdripper_off.png"},
        {"DateTime Dialog", "DIALOGS_DATETIME", "datetime_off.png"},
        {"Dialer", "DIALOGS_DIALER", "dialer_off.png"},
        {"Exit Dialog", "DIALOGS_EXIT", "exit_off.png"},
        {"FileBrowser Dialog", "DIALOGS_FILEBROWSER", "filebrowser_off.png"},
        {"FileBrowser 2 Dialog", "DIALOGS_FILEBROWSER", "filebrowser2_off.png"},
        {"GPS Favorites", "SCREENS_GPS_ADDFAVORITE", "gpsaddfavorite_off.png"},
        {"GPS Address", "SCREENS_GPS_ADDRESS", "gpsaddress1_off.png"},
        {"Navigation Menu", "SCREENS_GPS_MENUDIALOG", "gpsmenudialog2_off.png"},
        {"Map View Menu", "SCREENS_GPS_VIEWDIALOG", "gpsviewdialog_off.png"},
        {"Navigation Menu", "SCREENS_GPS_NAVDIALOG", "gpsnavdialog1_off.png"},
        {"Navigation Menu Page 2", "SCREENS_GPS_NAVDIALOG", "gpsnavdialog2_off.png"},
        {"Import Dialog (not used?)", "DIALOGS_IMPORT", "import3button_off.png"},
        {"Number Pad", "DIALOGS_NUMBERPAD", "numberpad_off.png"},
        {"Number Pad - Password Button", "DIALOGS_NUMBERPAD", "numberpad_password_off.png"},
        {"OK Dialog", "DIALOGS_OKBOX", "okbox_off.png"},
        {"OSK (Keyboard)", "DIALOGS_OSK", "osk_off.png"},
        {"Presets Dialog", "DIALOGS_PRESETS", "presets_off.png"},
        {"Search Dialog", "DIALOGS_SEARCH", "search_off.png"},
        {"Shortcut Dialog", "DIALOGS_SETSHORTCUT", "setshortcut_off.png"},
        {"Setup Dialog", "DIALOGS_SETUPSECTION", "setupsection_off.png"},
        {"System Info Dialog", "DIALOGS_SYSINFO", "sysinfo_off.png"},
        {"Time Dialog", "DIALOGS_TIME", "time_off.png"},
        {"Yes\\No Dialog", "DIALOGS_YESNO", "yesno_off.png"},
    });
  }
  void dialogRows() { CompareRow(DialogCatalog()); }

  void catalogSizes() {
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
    QCOMPARE((QList<int>{g.thumbWidth, g.thumbHeight, g.perRow, g.gap, g.rowGap, g.captionOffset,
                         g.captionWidth}),
             expected);
  }
};

QTEST_MAIN(CatalogTest)
#include "test_page_catalog.moc"
