// The dialogs with keys: the phone dialer, the number pad and the on-screen keyboard.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

const QColor kKeypadAccent(64, 160, 255);

Element Dialer() {
  // The grid fills three columns row by row. ASTERISK, NUMBER10 and POUND form the bottom row,
  // with NUMBER10 in the middle.
  const char* names[] = {"NUMBER1", "NUMBER2", "NUMBER3", "NUMBER4",  "NUMBER5",  "NUMBER6",
                         "NUMBER7", "NUMBER8", "NUMBER9", "ASTERISK", "NUMBER10", "POUND"};
  std::vector<Element> keys;
  for (int i = 0; i < 12; ++i)
    keys.push_back(Button(names[i],
                          Cell(QPoint(180, 136), QSize(140, 56), QSize(10, 8), i % 3, i / 3),
                          styles::kKey));
  // Uses its own green accent rather than kKeypadAccent.
  return Page("DIALER", QColor(60, 200, 120), {DialogBackdrop(QRect(160, 20, 480, 440), "Dialer")},
              {Group("DISPLAY", {Field("NUMBERDISPLAY", QRect(180, 70, 440, 56), styles::kBig)}),
               Group("KEYS", std::move(keys)),
               Group("ACTIONS", {GlyphButton("CALL", QRect(180, 392, 215, 52), Glyph::Call),
                                 Button("CANCEL", QRect(405, 392, 215, 52))})});
}

// Two pictures share the element: the plain number pad with OK and CLOSE, and the password
// pad whose one wide button confirms the password.
Element NumberPad() {
  const std::vector<std::string> plain = {"numberpad_off.png"};
  const std::vector<std::string> password = {"numberpad_password_off.png"};
  std::vector<Element> keys;
  for (int i = 0; i < 12; ++i) {
    const QRect cell = Cell(QPoint(220, 124), QSize(113, 54), QSize(10, 8), i % 3, i / 3);
    // Keys 1 to 9 are digits. The bottom row is PERIOD, NUMBER10 and BACKSPACE.
    if (i < 9)
      keys.push_back(Button("NUMBER" + std::to_string(i + 1), cell, styles::kKey));
    else if (i == 9)
      keys.push_back(Button("PERIOD", cell, styles::kKey));
    else if (i == 10)
      keys.push_back(Button("NUMBER10", cell, styles::kKey));
    else
      keys.push_back(GlyphButton("BACKSPACE", cell, Glyph::Backspace));
  }
  return Page("NUMBERPAD", kKeypadAccent, {DialogBackdrop(QRect(200, 20, 400, 440), "Number Pad")},
              {Group("DISPLAY", {Field("ENTRY", QRect(220, 64, 360, 52), styles::kBig)}),
               Group("KEYS", std::move(keys)),
               Group("ACTIONS", {Button("OK", QRect(220, 376, 175, 60)).only(plain),
                                 Button("CLOSE", QRect(405, 376, 175, 60)).only(plain),
                                 Button("PASSWORDOK", QRect(220, 376, 360, 60)).only(password)})});
}

// BUTTON1 to BUTTON33 are the three letter rows of a QWERTY keyboard (10, 11 and 12 keys).
Element Osk() {
  std::vector<Element> keys;
  const int rowLength[] = {10, 11, 12};
  int number = 1;
  for (int row = 0; row < 3; ++row) {
    // Each shorter row is indented 31 pixels per missing key, about half the 62-pixel key pitch.
    // This gives lefts of 92, 61 and 30.
    const int left = 30 + (12 - rowLength[row]) * 31;
    for (int column = 0; column < rowLength[row]; ++column)
      keys.push_back(Button("BUTTON" + std::to_string(number++),
                            Cell(QPoint(left, 130), QSize(58, 54), QSize(4, 4), column, row),
                            styles::kKey));
  }
  // The modifier row sits at y 304, below the three letter rows.
  keys.push_back(Button("ALT", QRect(30, 304, 120, 54), styles::kKey));
  keys.push_back(Button("SHIFT", QRect(154, 304, 120, 54), styles::kKey));
  keys.push_back(Button("SPACE", QRect(278, 304, 368, 54), styles::kKey));
  keys.push_back(GlyphButton("BACKSPACE", QRect(650, 304, 120, 54), Glyph::Backspace));
  return Page("OSK", kKeypadAccent, {DialogBackdrop(QRect(10, 20, 780, 440))},
              {Group("ENTRY", {Text("HEADER", QRect(30, 32, 740, 34), styles::kHeading),
                               Field("ENTRY", QRect(30, 72, 740, 48), styles::kInfo)}),
               Group("KEYBOARD", std::move(keys)),
               Group("ACTIONS", {Button("CANCEL", QRect(30, 370, 200, 54)),
                                 Button("DONE", QRect(570, 370, 200, 54))})});
}

}  // namespace

std::vector<Element> KeypadDialogs() {
  // Returns the pages in this order.
  return {Dialer(), NumberPad(), Osk()};
}

}  // namespace pavona::sample
