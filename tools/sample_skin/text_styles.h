// The text looks the sample skin's objects use: the FONTNAME ... ENABLETEXT values of an object.
#pragma once

#include <string>
#include <utility>

namespace pavona::sample {

struct TextStyle {
  TextStyle(std::string font, int size, std::string colour, std::string style, std::string align,
            int dx = 0, int dy = 0, std::string enable = "True", std::string secondColour = {})
      : font(std::move(font)),
        size(size),
        colour(std::move(colour)),
        style(std::move(style)),
        align(std::move(align)),
        dx(dx),
        dy(dy),
        enable(std::move(enable)),
        secondColour(std::move(secondColour)) {}

  std::string font;
  int size;
  std::string colour;        // "#RRGGBB"
  std::string style;         // "BOLD|ITALIC", or empty for none
  std::string align;         // "left", "right" or "center"
  int dx;                    // XOFFSET
  int dy;                    // YOFFSET
  std::string enable;        // ENABLETEXT
  std::string secondColour;  // SECONDCOLOR, for lists; empty for none
};

namespace styles {
extern const TextStyle kHeading;  // page and dialog titles
extern const TextStyle kButton;   // captions of ordinary buttons
extern const TextStyle kMenu;     // main menu captions
extern const TextStyle kTile;     // launcher captions, below the icon
extern const TextStyle kKey;      // keyboard and keypad keys
extern const TextStyle kCaption;  // small headers above values ("speed")
extern const TextStyle kInfo;     // running text: artist, album, messages
extern const TextStyle kInfoItalic;
extern const TextStyle kValue;  // a number or short value shown large
extern const TextStyle kBig;    // frequency, channel number, entry fields
extern const TextStyle kClock;
extern const TextStyle kStatus;  // small right-aligned status texts
extern const TextStyle kLink;    // underlined header of a list or entry
extern const TextStyle kList;    // rows of a list; the host draws them
extern const TextStyle kHidden;  // areas whose name is never shown
}  // namespace styles

}  // namespace pavona::sample
