// The radio and satellite radio screens.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Builds a fresh PRESETS group on each call, so Radio and SatRadio each get their own copy of the
// same six buttons.
Element Presets() {
  std::vector<Element> presets;
  // PRESET1 to PRESET6 step 128 from x 20 and are 120 wide; the sixth spans 660 to 780.
  for (int i = 0; i < 6; ++i)
    presets.push_back(Button("PRESET" + std::to_string(i + 1), QRect(20 + i * 128, 244, 120, 70)));
  return Group("PRESETS", std::move(presets));
}

Element Radio() {
  // Station name and RDS text copy their base styles but are centred with no horizontal offset,
  // under the 400-wide FREQUENCY field they share columns with.
  TextStyle station = styles::kInfo;
  station.align = "center";
  station.dx = 0;
  TextStyle rds = styles::kInfoItalic;
  rds.align = "center";
  rds.dx = 0;
  // The tuner row spans x 20 to 780: two 80-wide buttons on each side of the 400-wide frequency
  // field, 10 pixels apart.
  return Page("RADIO", QColor(255, 179, 71), {ScreenBackdrop("Radio")},
              {Group("TUNER", {GlyphButton("SEEKDOWN", QRect(20, 70, 80, 90), Glyph::Previous),
                               GlyphButton("TUNEDOWN", QRect(110, 70, 80, 90), Glyph::Left),
                               Field("FREQUENCY", QRect(200, 70, 400, 90), styles::kBig),
                               GlyphButton("TUNEUP", QRect(610, 70, 80, 90), Glyph::Right),
                               GlyphButton("SEEKUP", QRect(700, 70, 80, 90), Glyph::Next),
                               Field("BAND", QRect(20, 170, 170, 56), styles::kValue),
                               Text("STATIONNAME", QRect(200, 168, 400, 32), station),
                               Text("RDSTEXT", QRect(200, 200, 400, 28), rds),
                               Text("STEREO", QRect(610, 170, 170, 28), styles::kStatus)}),
               Presets(),
               Group("FOOTER", {CaptionButton("AMFM", QRect(20, 400, 140, 64), "AM / FM"),
                                CaptionButton("SCAN", QRect(170, 400, 140, 64), "Scan"),
                                CaptionButton("PRESETS", QRect(320, 400, 140, 64), "Presets"),
                                GlyphButton("HOME", QRect(640, 400, 140, 64), Glyph::Home)})});
}

Element SatRadio() {
  // The channel name uses the value style, left aligned.
  TextStyle name = styles::kValue;
  name.align = "left";
  // CHANNELNUMBER sits between CHANNELDOWN and the name, and CATEGORY stacks under the name to its
  // right; SONGINFO lines start at the number's x 110.
  return Page("SATRADIO", QColor(80, 140, 255), {ScreenBackdrop("Sat Radio")},
              {Group("CHANNEL", {GlyphButton("CHANNELDOWN", QRect(20, 70, 80, 90), Glyph::Down),
                                 Field("CHANNELNUMBER", QRect(110, 70, 180, 90), styles::kBig),
                                 Text("CHANNELNAME", QRect(300, 72, 390, 36), name),
                                 Text("CATEGORY", QRect(300, 112, 390, 28), styles::kInfoItalic),
                                 GlyphButton("CHANNELUP", QRect(700, 70, 80, 90), Glyph::Up)}),
               Group("SONGINFO", {Text("ARTIST", QRect(110, 172, 670, 28), styles::kInfo),
                                  Text("SONG", QRect(110, 204, 670, 28), styles::kInfo)}),
               Presets(),
               Group("FOOTER", {CaptionButton("DIRECTTUNE", QRect(20, 400, 160, 64), "Direct"),
                                CaptionButton("BROWSE", QRect(190, 400, 160, 64), "Browse"),
                                GlyphButton("HOME", QRect(640, 400, 140, 64), Glyph::Home)})});
}

}  // namespace

// Returns radio then satellite radio.
std::vector<Element> TunerScreens() {
  return {Radio(), SatRadio()};
}

}  // namespace pavona::sample
