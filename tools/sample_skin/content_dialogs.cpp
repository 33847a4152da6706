// The dialogs of the DIALOGS section that have no keyboard: queries, messages, the file
// browser, date and time, presets, search, shortcuts, setup and system information.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Accent colour passed to every dialog page built in this file.
const QColor kDialogAccent(64, 160, 255);
// Backdrop shared by CddbQuery, CdRipper and SetShortcut. Their contents run from x 80 to 720,
// which keeps them 20 pixels inside the panel's span of 60 to 740.
const QRect kWidePanel(60, 40, 680, 400);

// Takes the style by value, so the shared style constants are not changed. Clearing dx removes any
// horizontal offset, so centred text sits in the middle of its rect.
TextStyle Centred(TextStyle style) {
  style.align = "center";
  style.dx = 0;
  return style;
}

// A list with page buttons to its right.
std::vector<Element> PagedList(const std::string& name, const QRect& list) {
  // QRect::right() is x + width - 1. For a list at x 80 with width 520, right() is 599, so the
  // page buttons start at 610 and leave a 10-pixel gap.
  const int buttonLeft = list.right() + 11;
  // The two page buttons split the list height minus a 10-pixel gap between them. For a height of
  // 220, each is 105 high and PAGEDOWN starts at y + 115. With an odd height, integer division
  // leaves the bottom button one pixel short of the list's bottom edge.
  const int half = (list.height() - 10) / 2;
  // The list comes first and the page buttons follow, so a caller that inserts at begin() puts its
  // element ahead of all three.
  return {Area(name, list, Look::List, styles::kList),
          GlyphButton("PAGEUP", QRect(buttonLeft, list.y(), 110, half), Glyph::Up),
          GlyphButton("PAGEDOWN", QRect(buttonLeft, list.y() + half + 10, 110, half), Glyph::Down)};
}

// Buttons side by side, evenly spread over width from (left, top).
std::vector<Element> ButtonRow(const std::vector<std::string>& names, int left, int top, int width,
                               int height = 56) {
  const int gap = 20;
  const int count = static_cast<int>(names.size());
  // Each width is what is left after the gaps, shared equally and truncated. Two names over 640
  // give (640 - 20) / 2 = 310 each, with the second starting at left + 330. Three over 560 give
  // 173 each, which leaves one pixel unused at the right.
  const int each = (width - gap * (count - 1)) / count;
  std::vector<Element> row;
  for (int i = 0; i < count; ++i)
    row.push_back(Button(names[i], QRect(left + i * (each + gap), top, each, height)));
  return row;
}

// The lambda builds the paged list and then puts MESSAGE in front of it. The MATCHES group
// therefore holds MESSAGE, MATCHES, PAGEUP and PAGEDOWN in that order.
Element CddbQuery() {
  return Page("CDDBQUERY", kDialogAccent, {DialogBackdrop(kWidePanel, "CD Lookup")},
              {Group("MATCHES",
                     [] {
                       std::vector<Element> objects =
                           PagedList("MATCHES", QRect(80, 136, 520, 220));
                       objects.insert(objects.begin(),
                                      Text("MESSAGE", QRect(80, 98, 640, 30), styles::kInfo));
                       return objects;
                     }()),
               Group("ACTIONS", ButtonRow({"SELECT", "CANCEL"}, 80, 372, 640))});
}

Element CdRipper() {
  // A copy of the value style aligned left instead, so the album name starts at the panel's left
  // edge.
  TextStyle album = styles::kValue;
  album.align = "left";
  return Page(
      "CDRIPPER", kDialogAccent, {DialogBackdrop(kWidePanel, "Import CD")},
      {Group("DISC", {Text("ALBUM", QRect(80, 96, 640, 32), album),
                      Text("ARTIST", QRect(80, 130, 640, 28), styles::kInfoItalic),
                      Area("TRACKLIST", QRect(80, 164, 640, 150), Look::List, styles::kList),
                      Area("PROGRESS", QRect(80, 324, 640, 28), Look::Meter)}),
       Group("ACTIONS", ButtonRow({"IMPORTCD", "CANCEL"}, 80, 372, 640))});
}

// One column of a date or time setter: header, up, value, down.
std::vector<Element> SetterColumn(const std::string& name, int left) {
  // Names are built by suffix: "MONTH" yields MONTHHEADER, MONTHUP, MONTH and MONTHDOWN. The
  // vertical positions are fixed, so columns placed at different lefts line up row by row.
  return {Text(name + "HEADER", QRect(left, 114, 120, 24), Centred(styles::kCaption)),
          GlyphButton(name + "UP", QRect(left, 140, 120, 52), Glyph::Up),
          Field(name, QRect(left, 198, 120, 56), styles::kValue),
          GlyphButton(name + "DOWN", QRect(left, 260, 120, 52), Glyph::Down)};
}

Element DateTime() {
  // The date header spans 64 to 456. That matches three 120-wide columns at 64, 200 and 336 with a
  // 136-pixel step, since 336 + 120 = 456.
  std::vector<Element> date = {
      Text("DATEHEADER", QRect(64, 88, 392, 22), Centred(styles::kCaption))};
  // The time header spans 488 to 744. That covers the HOUR and MINUTE columns at 488 and 624,
  // since 624 + 120 = 744.
  std::vector<Element> time = {
      Text("TIMEHEADER", QRect(488, 88, 256, 22), Centred(styles::kCaption))};
  const char* dateParts[] = {"MONTH", "DAY", "YEAR"};
  for (int i = 0; i < 3; ++i)
    for (Element& object : SetterColumn(dateParts[i], 64 + i * 136))
      date.push_back(object);
  const char* timeParts[] = {"HOUR", "MINUTE"};
  for (int i = 0; i < 2; ++i)
    for (Element& object : SetterColumn(timeParts[i], 488 + i * 136))
      time.push_back(object);
  // OK and CANCEL share 680 pixels and get 330 each.
  return Page("DATETIME", kDialogAccent, {DialogBackdrop(QRect(40, 40, 720, 400), "Date and Time")},
              {Group("DATE", std::move(date)), Group("TIME", std::move(time)),
               Group("ACTIONS", ButtonRow({"OK", "CANCEL"}, 64, 372, 680))});
}

Element Exit() {
  return Page(
      "EXIT", kDialogAccent, {DialogBackdrop(QRect(150, 80, 500, 320), "Exit")},
      {Group("MESSAGE", {Text("MESSAGE", QRect(170, 132, 460, 40), Centred(styles::kInfo))}),
       Group("CHOICES", [] {
         // Two rows of two buttons, each (460 - 20) / 2 = 220 wide. The rows start at y 186 and
         // 258, so the 60-high buttons are 12 pixels apart vertically.
         std::vector<Element> buttons = ButtonRow({"EXIT", "RESTART"}, 170, 186, 460, 60);
         for (Element& button : ButtonRow({"STANDBY", "CANCEL"}, 170, 258, 460, 60))
           buttons.push_back(button);
         return buttons;
       }())});
}

// Two pictures share the element; the second browser has no LOAD button.
Element FileBrowser() {
  // Page buttons land at x 620, computed from the list's right edge. UPFOLDER is inserted first,
  // so it leads the FILES group.
  std::vector<Element> files = PagedList("FILES", QRect(50, 212, 560, 160));
  files.insert(files.begin(), CaptionButton("UPFOLDER", QRect(50, 132, 700, 68), "Up One Folder"));
  // LOAD is restricted to one picture, so it appears on the first browser only.
  Element load = Button("LOAD", QRect(50, 384, 220, 56)).only({"filebrowser_off.png"});
  return Page("FILEBROWSER", kDialogAccent, {DialogBackdrop(QRect(30, 30, 740, 420), "Browse")},
              {Group("LOCATION", {Field("PATH", QRect(50, 84, 700, 40), styles::kInfo),
                                  Text("LISTCOUNT", QRect(560, 36, 180, 32), styles::kStatus)}),
               Group("FILES", std::move(files)),
               Group("ACTIONS", {load, Button("SELECT", QRect(290, 384, 220, 56)),
                                 Button("CANCEL", QRect(530, 384, 220, 56))})});
}

// Three buttons share 560 pixels: (560 - 40) / 3 = 173 each, 80 high.
Element Import() {
  return Page(
      "IMPORT", kDialogAccent, {DialogBackdrop(QRect(100, 80, 600, 320), "Import")},
      {Group("MESSAGE", {Text("MESSAGE", QRect(120, 136, 560, 40), Centred(styles::kInfo))}),
       Group("CHOICES", ButtonRow({"IMPORTCD", "IMPORTFOLDER", "CANCEL"}, 120, 214, 560, 80))});
}

// A message with the buttons under it.
Element MessageBox(const std::string& name, const QString& heading,
                   const std::vector<std::string>& buttons) {
  // Used for both OKBOX and YESNO. A single button takes the full 440 pixels, and two buttons get
  // 210 each.
  return Page(
      name, kDialogAccent, {DialogBackdrop(QRect(150, 100, 500, 280), heading)},
      {Group("MESSAGE", {Text("MESSAGE", QRect(170, 160, 460, 110), Centred(styles::kInfo))}),
       Group("CHOICES", ButtonRow(buttons, 180, 298, 440, 60))});
}

Element Presets() {
  std::vector<Element> presets;
  // Twelve presets form a four-column grid, filled row by row with column i % 4 and row i / 4. For
  // example, PRESET6 (i = 5) goes in column 1 of row 1.
  for (int i = 0; i < 12; ++i)
    presets.push_back(Button("PRESET" + std::to_string(i + 1),
                             Cell(QPoint(60, 100), QSize(160, 70), QSize(10, 10), i % 4, i / 4)));
  return Page("PRESETS", kDialogAccent, {DialogBackdrop(QRect(40, 40, 720, 400), "Presets")},
              {Group("PRESETS", std::move(presets)),
               Group("ACTIONS", ButtonRow({"SAVE", "CLOSE"}, 60, 372, 680))});
}

Element Search() {
  // The category row is built first, then SEARCHTEXT and KEYBOARD are inserted before it and
  // RESULTS is appended. The child order is SEARCHTEXT, KEYBOARD, ARTIST to GENRE, then RESULTS.
  // The four category buttons are (680 - 60) / 4 = 155 wide.
  std::vector<Element> fields = ButtonRow({"ARTIST", "ALBUM", "SONG", "GENRE"}, 60, 160, 680, 52);
  fields.insert(fields.begin(), {Field("SEARCHTEXT", QRect(60, 100, 520, 48), styles::kInfo),
                                 CaptionButton("KEYBOARD", QRect(590, 100, 150, 48), "Keyboard")});
  fields.push_back(Area("RESULTS", QRect(60, 222, 680, 140), Look::List, styles::kList));
  return Page("SEARCH", kDialogAccent, {DialogBackdrop(QRect(40, 40, 720, 400), "Search")},
              {Group("QUERY", std::move(fields)),
               Group("ACTIONS", ButtonRow({"SEARCH", "CANCEL"}, 60, 372, 680))});
}

Element SetShortcut() {
  // Same layout as CddbQuery, with the list moved up 6 pixels and made 10 pixels taller.
  std::vector<Element> targets = PagedList("TARGETS", QRect(80, 130, 520, 230));
  targets.insert(targets.begin(), Text("MESSAGE", QRect(80, 94, 640, 30), styles::kInfo));
  return Page("SETSHORTCUT", kDialogAccent, {DialogBackdrop(kWidePanel, "Shortcut")},
              {Group("TARGETS", std::move(targets)),
               Group("ACTIONS", ButtonRow({"SET", "CLEAR", "CANCEL"}, 80, 372, 640))});
}

// Eight setting rows: LABEL1 to LABEL8, values BUTTON1 to BUTTON4, switches BUTTON5ON/OFF to
// BUTTON8ON/OFF.
Element SetupSection() {
  std::vector<Element> rows;
  for (int row = 1; row <= 8; ++row) {
    // Rows are 40 pixels apart: row 1 at 76 and row 8 at 356. Row 8 ends at 392, above the footer
    // at 400.
    const int top = 76 + (row - 1) * 40;
    const std::string number = std::to_string(row);
    rows.push_back(Text("LABEL" + number, QRect(40, top, 300, 36), styles::kInfo));
    if (row <= 4) {
      rows.push_back(Button("BUTTON" + number, QRect(360, top, 400, 36)));
    } else {
      // ON and OFF are each 195 wide with a 10-pixel gap, together filling the 400 pixels (360 to
      // 760) that one value button takes.
      rows.push_back(Button("BUTTON" + number + "ON", QRect(360, top, 195, 36)));
      rows.push_back(Button("BUTTON" + number + "OFF", QRect(565, top, 195, 36)));
    }
  }
  // The backdrop has no heading; the TITLE and PAGE texts in HEADER take that place.
  return Page("SETUPSECTION", kDialogAccent, {DialogBackdrop(QRect(20, 20, 760, 440))},
              {Group("HEADER", {Text("TITLE", QRect(40, 28, 480, 40), styles::kHeading),
                                Text("PAGE", QRect(560, 32, 200, 32), styles::kStatus)}),
               Group("SETTINGS", std::move(rows)),
               Group("FOOTER", {GlyphButton("PREVPAGE", QRect(40, 400, 120, 48), Glyph::Left),
                                GlyphButton("NEXTPAGE", QRect(170, 400, 120, 48), Glyph::Right),
                                Button("DONE", QRect(560, 400, 200, 48))})});
}

Element SysInfo() {
  const char* items[] = {"VERSION", "PROCESSOR", "MEMORY", "DISKSPACE", "UPTIME", "SKINNAME"};
  std::vector<Element> fields;
  for (int i = 0; i < 6; ++i)
    fields.push_back(Field(items[i], QRect(120, 98 + i * 44, 560, 36), styles::kInfo));
  return Page("SYSINFO", kDialogAccent, {DialogBackdrop(QRect(100, 40, 600, 400), "System Info")},
              {Group("DETAILS", std::move(fields)),
               Group("ACTIONS", {Button("OK", QRect(300, 372, 200, 56))})});
}

Element Time() {
  // The header spans 170 to 630. HOUR at 190 and MINUTE at 330 end at 450, and AMPM at 470 ends at
  // 610.
  std::vector<Element> setters = {
      Text("TIMEHEADER", QRect(170, 88, 460, 22), Centred(styles::kCaption))};
  for (Element& object : SetterColumn("HOUR", 190))
    setters.push_back(object);
  for (Element& object : SetterColumn("MINUTE", 330))
    setters.push_back(object);
  // AMPM uses the same y and height as the setter value fields, so it lines up with them.
  setters.push_back(Button("AMPM", QRect(470, 198, 140, 56)));
  return Page("TIME", kDialogAccent, {DialogBackdrop(QRect(150, 40, 500, 400), "Time")},
              {Group("SETTERS", std::move(setters)),
               Group("ACTIONS", ButtonRow({"OK", "CANCEL"}, 180, 372, 440))});
}

}  // namespace

// Returns the pages in this order. MessageBox is built twice, with different names, headings and
// buttons.
std::vector<Element> OtherDialogs() {
  return {CddbQuery(),
          CdRipper(),
          DateTime(),
          Exit(),
          FileBrowser(),
          Import(),
          MessageBox("OKBOX", "Message", {"OK"}),
          Presets(),
          Search(),
          SetShortcut(),
          SetupSection(),
          SysInfo(),
          Time(),
          MessageBox("YESNO", "Question", {"YES", "NO"})};
}

}  // namespace pavona::sample
