// The sample skin as a tree of elements: the value elements skin.xml gets, and for each element
// the marks its pictures draw (buttons, fields, lists, maps...).
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace pavona::sample {

enum class Look {
  Screen,  // page background with a heading bar
  Dialog,  // dimmed page with a dialog panel in rect
  Dock,    // dark bar the menu picture sits on
  Bar,     // translucent bar over a map, with an optional heading
  Button,
  Field,  // inset text field
  List,
  Area,  // video, visualisation or application area
  Art,   // grid of album covers
  Map,   // caption "night" draws the secondary display's dark map
  Slider,
  Meter,
};

// A symbol drawn on a button in place of a caption.
enum class Glyph {
  None,
  Play,
  Pause,
  Stop,
  Previous,
  Next,
  Rewind,
  Forward,
  Up,
  Down,
  Left,
  Right,
  Plus,
  Minus,
  Eject,
  Call,
  HangUp,
  Backspace,
  Home
};

// Something a page picture draws. onlyOn lists the "off" picture names that show it (empty: every
// picture of its page); the "down" twin of a picture shows the same marks pressed.
struct Mark {
  Mark(Look look, const QRect& rect, const QString& caption = {}, Glyph glyph = Glyph::None,
       std::vector<std::string> onlyOn = {})
      : look(look), rect(rect), caption(caption), glyph(glyph), onlyOn(std::move(onlyOn)) {}

  Look look;
  QRect rect;
  QString caption;
  Glyph glyph;
  std::vector<std::string> onlyOn;
};

struct Value {
  std::string name;
  std::string text;
};

struct Element {
  std::string name;
  std::vector<Value> values;
  std::vector<Element> children;
  std::vector<Mark> marks;
  bool page = false;  // a screen or dialog element with WIDTH and HEIGHT of its pictures
  // Pages and the main menu are drawn on pictures of their own: the pictures of an enclosing
  // page leave them out.
  bool ownPicture = false;
  QColor accent;  // page elements: the colour of highlights and pressed buttons

  Element& add(const std::string& valueName, const std::string& text);
  Element& add(const std::string& valueName, int number);
  // Keeps the element's marks on the listed pictures only.
  Element& only(const std::vector<std::string>& pictures);
};

// The element an ElementPath names below root ("SCREENS_GPS_MAINGPS"), or nullptr.
const Element* FindElement(const Element& root, const std::string& path);

}  // namespace pavona::sample
