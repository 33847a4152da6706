// The DVD and video player screens.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Accent shared by both video screens.
const QColor kVideoAccent(170, 110, 255);

Element Dvd() {
  // DVD names its own seven glyphs in place of kPlayerTransport; 76-wide buttons stepping 84 from
  // x 20 put the seventh at 524 to 600, before EJECT at 610.
  std::vector<Element> row = GlyphButtonRow({{"PREVIOUS", Glyph::Previous},
                                             {"REWIND", Glyph::Rewind},
                                             {"PLAY", Glyph::Play},
                                             {"PAUSE", Glyph::Pause},
                                             {"STOP", Glyph::Stop},
                                             {"FORWARD", Glyph::Forward},
                                             {"NEXT", Glyph::Next}},
                                            QPoint(20, 396), QSize(76, 68), 84);
  row.push_back(GlyphButton("EJECT", QRect(610, 396, 80, 68), Glyph::Eject));
  // DVDMENU has no glyph and is drawn with the key style.
  row.push_back(Button("DVDMENU", QRect(700, 396, 80, 68), styles::kKey));
  // The video window is 560 wide, so the INFO column at x 600 fits beside it.
  return Page("DVD", kVideoAccent, {ScreenBackdrop("DVD")},
              {Group("VIDEO", {Area("VIDEOWINDOW", QRect(20, 64, 560, 320), Look::Area)}),
               Group("INFO", {Text("CHAPTER", QRect(600, 70, 180, 28), styles::kInfo),
                              Text("ELAPSED", QRect(600, 102, 180, 28), styles::kInfo),
                              Text("DISCNAME", QRect(600, 134, 180, 28), styles::kInfoItalic),
                              CaptionButton("AUDIO", QRect(600, 184, 180, 56), "Audio"),
                              CaptionButton("SUBTITLE", QRect(600, 250, 180, 56), "Subtitle"),
                              CaptionButton("ANGLE", QRect(600, 316, 180, 56), "Angle")}),
               Group("TRANSPORT", std::move(row))});
}

Element Video() {
  // The same transport names as the media player, with 68-high buttons stepping 98 in the bar from
  // y 396.
  std::vector<Element> row = GlyphButtonRow(kPlayerTransport, QPoint(20, 396), QSize(90, 68), 98);
  row.push_back(CaptionButton("FULLSCREEN", QRect(520, 396, 130, 68), "Full Screen"));
  row.push_back(CaptionButton("PLAYLIST", QRect(660, 396, 120, 68), "Playlist"));
  // Without an info column the window widens to 760; FILENAME sits in the top strip.
  return Page("VIDEO", kVideoAccent, {ScreenBackdrop("Video")},
              {Group("VIDEO", {Area("VIDEOWINDOW", QRect(20, 64, 760, 320), Look::Area),
                               Text("FILENAME", QRect(200, 14, 400, 28), styles::kInfo)}),
               Group("TRANSPORT", std::move(row))});
}

}  // namespace

// Returns DVD then video.
std::vector<Element> VideoScreens() {
  return {Dvd(), Video()};
}

}  // namespace pavona::sample
