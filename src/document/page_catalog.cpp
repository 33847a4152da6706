/*
 * Holds the fixed tables the page builders read: the screen and dialog catalogs, lists of element
 * paths and image file names, and the numbers that lay out the thumbnail strips. Each list is a
 * function-local static, built on its first call (once, even when threads race) and returned by
 * reference. That reference stays valid until the program ends, so callers never copy or free it.
 * Element paths put underscores between element names, as SplitElementPath splits them.
 */
#include "document/page_catalog.h"

namespace pavona {

const std::vector<CatalogRow>& ScreenCatalog() {
  // Image files are unique in this table, while captions and element paths repeat. Two rows read
  // "GPS - MainScreen Show Turns" and eight name SCREENS_GPS_MAINGPS, so only the image file tells
  // those rows apart.
  static const std::vector<CatalogRow> rows = {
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
      // The trailing blank is part of the caption.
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
  };
  return rows;
}

const std::vector<CatalogRow>& DialogCatalog() {
  // As in the screens, captions repeat ("Navigation Menu" twice) and image files do not. The
  // escaped backslash leaves a single one in the "Yes\No Dialog" caption.
  static const std::vector<CatalogRow> rows = {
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
  };
  return rows;
}

const std::vector<std::string>& DefaultMenuImageFiles() {
  static const std::vector<std::string> files = {"menu_off.png"};
  return files;
}

const std::vector<std::string>& PictureBoxPaths() {
  static const std::vector<std::string> paths = {"SCREENS_MAIN_PICTUREBOXES",
                                                 "SCREENS_GPS_MAINGPS_PICTUREBOXES"};
  return paths;
}

// Equals the first entry of PictureBoxPaths, which splits into SCREENS, MAIN and PICTUREBOXES.
// Changing one leaves the other as it was.
const char* const kPictureBoxesPath = "SCREENS_MAIN_PICTUREBOXES";

const std::vector<std::string>& LogoPaths() {
  static const std::vector<std::string> paths = {"SCREENS_MAIN_LOGO"};
  return paths;
}

const std::vector<std::string>& LogoFiles() {
  static const std::vector<std::string> files = {"Logo.Png"};
  return files;
}

const std::vector<std::string>& MainIconFiles() {
  static const std::vector<std::string> files = {"media.png", "radio.png", "xm.png",
                                                 "gps.png",   "phone.png", "dvd.png"};
  return files;
}

const std::vector<std::string>& StatusIconFiles() {
  static const std::vector<std::string> files = {"headset.png", "signal5.png", "battery4.png"};
  return files;
}

const std::vector<std::string>& ValueElementNames() {
  // Thirteen names, upper-case as they must appear in the document. When they are passed to
  // ReadValue or WriteValue, a child is looked up by the name as given, and pugixml matches names
  // case-sensitively.
  static const std::vector<std::string> names = {
      "X",          "Y",        "WIDTH",    "HEIGHT",    "ICONX",       "ICONY",     "ICONWIDTH",
      "ICONHEIGHT", "FONTNAME", "FONTSIZE", "FONTCOLOR", "SECONDCOLOR", "ENABLETEXT"};
  return names;
}

StripGeometry ScreensStripGeometry() {
  // In field order: thumbnails 85 wide and 35 high, 10 per row, gap 15, row gap 40, caption offset
  // 35, caption width 80. The 26 screens fill rows of 10, 10 and 6.
  return {85, 35, 10, 15, 40, 35, 80};
}

StripGeometry DialogsStripGeometry(int perRow) {
  // Only perRow varies: at 13 the 25 dialogs fill rows of 13 and 12, and at 12 they fill rows of
  // 12, 12 and 1.
  return {60, 60, perRow, 15, 45, 60, 70};
}

}  // namespace pavona
