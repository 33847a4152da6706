// The navigation dialogs: favourites, the address keyboard and the navigation menus.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Same colour values as the accent of the navigation screens.
const QColor kGpsAccent(120, 220, 90);
// Panel shared by the three menu dialogs, so their buttons sit at identical positions.
const QRect kMenuPanel(100, 40, 600, 400);

Element AddFavorite() {
  // The page buttons are 95 high with a 10-pixel gap, together filling the list's 160 to 360.
  return Page(
      "ADDFAVORITE", kGpsAccent, {DialogBackdrop(QRect(60, 40, 680, 400), "Favorites")},
      {Group("ENTRY", {Field("FAVORITENAME", QRect(80, 100, 640, 48), styles::kInfo),
                       Area("FAVORITES", QRect(80, 160, 520, 200), Look::List, styles::kList),
                       GlyphButton("PAGEUP", QRect(610, 160, 110, 95), Glyph::Up),
                       GlyphButton("PAGEDOWN", QRect(610, 265, 110, 95), Glyph::Down)}),
       Group("ACTIONS",
             {Button("SAVE", QRect(80, 372, 200, 56)), Button("DELETE", QRect(300, 372, 200, 56)),
              Button("CANCEL", QRect(520, 372, 200, 56))})});
}

// An alphabetical keyboard: BUTTON1 to BUTTON26 are A to Z, BUTTON27 "#" and BUTTON28 ".".
Element Address() {
  std::vector<Element> keys;
  for (int i = 0; i < 28; ++i) {
    // Rows hold 10, 10 and 8 keys. The third row is indented 36 pixels, so BUTTON28 (i = 27) falls
    // in column 7 of row 2.
    const int row = i / 10;
    const int indent = row == 2 ? 36 : 0;
    keys.push_back(Button("BUTTON" + std::to_string(i + 1),
                          Cell(QPoint(42 + indent, 96), QSize(68, 56), QSize(4, 4), i % 10, row),
                          styles::kKey));
  }
  // The bottom row sits at y 276, beneath the three key rows.
  keys.push_back(Button("SHIFT", QRect(42, 276, 140, 56), styles::kKey));
  keys.push_back(Button("SPACE", QRect(186, 276, 428, 56), styles::kKey));
  keys.push_back(GlyphButton("BACKSPACE", QRect(618, 276, 140, 56), Glyph::Backspace));
  return Page(
      "ADDRESS", kGpsAccent, {DialogBackdrop(QRect(20, 20, 760, 440))},
      {Group("ENTRY", {Field("LISTHEADER", QRect(42, 36, 716, 48), styles::kLink)}),
       Group("KEYBOARD", std::move(keys)),
       Group("RESULTS", {Area("RESULTLIST", QRect(42, 340, 536, 104), Look::List, styles::kList),
                         Button("DONE", QRect(588, 340, 170, 48)),
                         Button("CANCEL", QRect(588, 396, 170, 48))})});
}

// Title, six menu buttons in two columns and the buttons under them.
std::vector<Element> MenuGroups(std::vector<std::string> names, std::vector<Element> footer) {
  std::vector<Element> buttons;
  // Needs at least six names, read without a check. They are placed in two columns by i % 2 over
  // three rows by i / 2.
  for (int i = 0; i < 6; ++i)
    buttons.push_back(
        Button(names[i], Cell(QPoint(120, 110), QSize(270, 76), QSize(20, 14), i % 2, i / 2)));
  // DONE is appended last, so it follows any footer buttons the caller passed in.
  footer.push_back(Button("DONE", QRect(430, 376, 250, 52)));
  return {Group("HEADER", {Text("TITLE", QRect(120, 52, 400, 40), styles::kHeading)}),
          Group("BUTTONS", std::move(buttons)), Group("FOOTER", std::move(footer))};
}

std::vector<std::string> NumberedButtons() {
  std::vector<std::string> names;
  for (int i = 1; i <= 6; ++i)
    names.push_back("BUTTON" + std::to_string(i));
  return names;
}

Element MenuDialog() {
  return Page(
      "MENUDIALOG", kGpsAccent, {DialogBackdrop(kMenuPanel)},
      MenuGroups({"DESTINATION", "MAPVIEW", "FAVORITES", "SETTINGS", "NIGHTMODE", "DETOUR"}, {}));
}

Element ViewDialog() {
  return Page("VIEWDIALOG", kGpsAccent, {DialogBackdrop(kMenuPanel)},
              MenuGroups(NumberedButtons(), {}));
}

// Two pictures share the element: the first and the second page of the navigation menu.
Element NavDialog() {
  std::vector<Element> groups = MenuGroups(
      NumberedButtons(), {GlyphButton("PREVPAGE", QRect(120, 376, 120, 52), Glyph::Left),
                          GlyphButton("NEXTPAGE", QRect(250, 376, 120, 52), Glyph::Right)});
  // front() is the HEADER group returned by MenuGroups, so PAGE sits beside TITLE.
  groups.front().children.push_back(Text("PAGE", QRect(540, 58, 140, 28), styles::kStatus));
  return Page("NAVDIALOG", kGpsAccent, {DialogBackdrop(kMenuPanel)}, std::move(groups));
}

}  // namespace

std::vector<Element> GpsDialogs() {
  return {AddFavorite(), Address(), MenuDialog(), ViewDialog(), NavDialog()};
}

}  // namespace pavona::sample
