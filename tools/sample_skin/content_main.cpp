// The main screen: status bar with logo, clock and phone status icons; the launcher tiles that
// carry the six main icons; the menu bar at the bottom.
#include "objects.h"
#include "picture_sizes.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

Element Menu() {
  // Menu buttons are placed relative to the menu origin (the menu's X and Y).
  std::vector<Element> buttons;
  for (int i = 0; i < 6; ++i)
    buttons.push_back(
        Button("BUTTON" + std::to_string(i + 1), QRect(8 + i * 132, 8, 124, 64), styles::kMenu));
  Element menu = Group("MENU", {Group("BUTTONS", std::move(buttons))});
  menu.values = {{"X", "0"}, {"Y", "400"}};
  menu.marks.push_back(Mark{Look::Dock, QRect(QPoint(0, 0), kMenuSize)});
  menu.ownPicture = true;
  return menu;
}

Element Logo() {
  Element logo;
  logo.name = "LOGO";
  logo.add("X", 14).add("Y", 6).add("WIDTH", kLogoSize.width());
  logo.add("HEIGHT", kLogoSize.height());
  return logo;
}

Element StatusIcon(const std::string& name, int x, const QSize& size) {
  Element icon;
  icon.name = name;
  icon.add("X", x).add("Y", 14).add("WIDTH", size.width()).add("HEIGHT", size.height());
  return icon;
}

// The tiles list their icons in the order of the icon pictures: media, radio, xm, gps, phone,
// dvd.
Element Launcher() {
  const char* names[] = {"MEDIA", "RADIO", "SATRADIO", "NAVIGATION", "PHONE", "DVD"};
  std::vector<Element> tiles;
  for (int i = 0; i < 6; ++i) {
    const QRect rect = Cell(QPoint(25, 70), QSize(240, 156), QSize(15, 10), i % 3, i / 3);
    Element tile = Button(names[i], rect, styles::kTile);
    tile.add("ICONX", rect.x() + (rect.width() - kMainIconSize.width()) / 2);
    tile.add("ICONY", rect.y() + 24);
    tile.add("ICONWIDTH", kMainIconSize.width()).add("ICONHEIGHT", kMainIconSize.height());
    tiles.push_back(std::move(tile));
  }
  return Group("LAUNCHER", std::move(tiles));
}

}  // namespace

Element MainScreen() {
  const Mark statusBar{Look::Bar, QRect(0, 0, 800, 56)};
  const Mark dock{Look::Dock, QRect(0, 400, 800, 80)};
  return Page("MAIN", QColor(64, 160, 255), {ScreenBackdrop(QString()), statusBar, dock},
              {Menu(), Logo(),
               Group("PICTUREBOXES", {StatusIcon("HEADSET", 640, kHeadsetSize),
                                      StatusIcon("SIGNAL", 676, kSignalSize),
                                      StatusIcon("BATTERY", 716, kBatterySize)}),
               Group("CLOCK", {Text("TIMELBL", QRect(490, 6, 136, 44), styles::kClock),
                               Text("DATELBL", QRect(350, 14, 136, 28), styles::kStatus)}),
               Launcher()});
}

}  // namespace pavona::sample
