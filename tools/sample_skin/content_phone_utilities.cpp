// The phone, utilities and external applications screens.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

Element Phone() {
  // Twelve keypad names in reading order; the loop below reads exactly twelve.
  const char* keys[] = {"ONE",   "TWO",   "THREE", "FOUR",     "FIVE", "SIX",
                        "SEVEN", "EIGHT", "NINE",  "ASTERISK", "ZERO", "POUND"};
  std::vector<Element> keypad;
  // i % 3 runs 0 to 2 and i / 3 runs 0 to 3, so the keys fill a 3 by 4 grid of 120 by 46 cells
  // from (20, 196); ZERO at i = 10 gets (1, 3).
  for (int i = 0; i < 12; ++i)
    keypad.push_back(Button(
        keys[i], Cell(QPoint(20, 196), QSize(120, 46), QSize(10, 6), i % 3, i / 3), styles::kKey));
  // The caller name copies the value style, left aligned.
  TextStyle caller = styles::kValue;
  caller.align = "left";
  return Page("PHONE", QColor(60, 200, 120), {ScreenBackdrop("Phone")},
              {Group("DISPLAY", {Text("CALLERNAME", QRect(20, 64, 380, 34), caller),
                                 Field("DIALEDNUMBER", QRect(20, 102, 380, 56), styles::kBig),
                                 Text("CALLSTATUS", QRect(20, 162, 380, 26), styles::kStatus)}),
               Group("KEYPAD", std::move(keypad)),
               Group("CALL", {Area("CONTACTS", QRect(420, 64, 360, 124), Look::List, styles::kList),
                              GlyphButton("CALL", QRect(420, 196, 170, 98), Glyph::Call),
                              GlyphButton("HANGUP", QRect(610, 196, 170, 98), Glyph::HangUp),
                              CaptionButton("REDIAL", QRect(420, 304, 170, 46), "Redial"),
                              CaptionButton("CLEAR", QRect(610, 304, 170, 46), "Clear")}),
               Group("FOOTER", {CaptionButton("PHONEBOOK", QRect(20, 406, 180, 58), "Contacts"),
                                CaptionButton("RECENTCALLS", QRect(210, 406, 180, 58), "Recent"),
                                GlyphButton("HOME", QRect(640, 406, 140, 58), Glyph::Home)})});
}

Element Utilities() {
  // Six tool buttons in 240 by 130 cells with 20-pixel gaps from (20, 80); i % 3 and i / 3 give
  // three per row over two rows.
  const char* tools[] = {"IMPORTCD", "SYSTEMINFO", "LOCKSCREEN", "UPDATELIBRARY", "SETUP", "EXIT"};
  std::vector<Element> buttons;
  for (int i = 0; i < 6; ++i)
    buttons.push_back(
        Button(tools[i], Cell(QPoint(20, 80), QSize(240, 130), QSize(20, 20), i % 3, i / 3)));
  // TIMELBL and DATELBL sit in the top strip at the right, above y 50.
  return Page("UTILITIES", QColor(120, 200, 255), {ScreenBackdrop("Utilities")},
              {Group("TOOLS", std::move(buttons)),
               Group("CLOCK", {Text("TIMELBL", QRect(600, 6, 180, 44), styles::kClock),
                               Text("DATELBL", QRect(420, 14, 180, 28), styles::kStatus)}),
               Group("FOOTER", {CaptionButton("SKINSELECT", QRect(20, 400, 180, 64), "Skins"),
                                GlyphButton("HOME", QRect(640, 400, 140, 64), Glyph::Home)})});
}

}  // namespace

// Returns phone then utilities; the external applications page is built by ExternalApps and is not
// part of this list.
std::vector<Element> PhoneAndUtilityScreens() {
  return {Phone(), Utilities()};
}

// The half page keeps a column of launch buttons beside the application; on the full page the
// application fills the screen above a thin bar. Only the objects named FULL... belong to it.
Element ExternalApps() {
  // Picture lists for the two layouts; objects tied to one layout are limited to its picture
  // through only().
  const std::vector<std::string> half = {"external_off.png"};
  const std::vector<std::string> full = {"fullexternal_off.png"};
  std::vector<Element> launch;
  // APP1 to APP4 step 82 from y 64 and are 72 high, so the fourth ends at 382 and HOME follows at
  // 392.
  for (int i = 0; i < 4; ++i)
    launch.push_back(
        Button("APP" + std::to_string(i + 1), QRect(636, 64 + i * 82, 144, 72)).only(half));
  launch.push_back(GlyphButton("HOME", QRect(636, 392, 144, 72), Glyph::Home).only(half));
  // FULLAPPWINDOW covers the whole width, 416 high from the top; the strip below it holds the
  // name, restore and home controls.
  Element page = Page(
      "EXTERNALAPPS", QColor(255, 110, 110), {ScreenBackdrop("External Apps")},
      {Group("APPLICATION", {Area("APPWINDOW", QRect(20, 64, 600, 400), Look::Area).only(half)}),
       Group("LAUNCH", std::move(launch)),
       Group("FULLSCREEN",
             {Area("FULLAPPWINDOW", QRect(0, 0, 800, 416), Look::Area).only(full),
              Text("FULLAPPNAME", QRect(10, 428, 400, 40), styles::kInfo),
              CaptionButton("FULLRESTORE", QRect(500, 420, 140, 56), "Restore").only(full),
              Button("FULLHOME", QRect(650, 420, 140, 56)).only(full)})});
  return page;
}

}  // namespace pavona::sample
