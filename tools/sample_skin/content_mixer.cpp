// The mixer screen and the three channel pages. On a channel page the first positioned objects
// are the channel the host repeats MIXERSPACE pixels apart; the pictures draw every repeat.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Shared accent for the mixer and all three channel pages.
const QColor kMixerAccent(255, 150, 40);

// A vertical slider whose name the host writes below it.
Element LabelledSlider(const std::string& name, const QRect& rect) {
  // Starts from the caption style and centres it; dy is half the slider's height plus 16, e.g. 240
  // / 2 + 16 = 136 for the mixer's sliders, so the offset grows with the slider.
  TextStyle below = styles::kCaption;
  below.align = "center";
  below.dx = 0;
  below.dy = rect.height() / 2 + 16;
  return Area(name, rect, Look::Slider, below);
}

// An object of the channel as the pictures show it: once and copies more times.
Element Repeated(Element object, int copies, int spacing) {
  // The object is taken by value, marked with RepeatMarks and returned, so the caller's own
  // element is left unchanged.
  RepeatMarks(object, copies, spacing);
  return object;
}

// Puts the repeated objects in a CHANNELS group and the rest in CONTROLS, then stores spacing as
// the page's MIXERSPACE value; each caller passes the same spacing here as to Repeated (150, 70,
// 110), which keeps the host's repeat step equal to the one the pictures show.
Element ChannelPage(const std::string& name, const QString& heading, int spacing,
                    std::vector<Element> channel, std::vector<Element> others) {
  Element page =
      Page(name, kMixerAccent, {ScreenBackdrop(heading)},
           {Group("CHANNELS", std::move(channel)), Group("CONTROLS", std::move(others))});
  page.values.push_back({"MIXERSPACE", std::to_string(spacing)});
  return page;
}

Element Mixer() {
  // Five slider names, placed 125 apart from x 50 and 60 wide, so the last (i = 4) ends at x 610,
  // clear of the button column at 680.
  const char* sliders[] = {"VOLUME", "BASS", "MIDDLE", "TREBLE", "LOUDNESS"};
  std::vector<Element> row;
  for (int i = 0; i < 5; ++i)
    row.push_back(LabelledSlider(sliders[i], QRect(50 + i * 125, 72, 60, 240)));
  // BALANCE and FADER share this caption style with dy -30, which places their names above the
  // horizontal sliders, not below.
  TextStyle above = styles::kCaption;
  above.align = "center";
  above.dx = 0;
  above.dy = -30;
  std::vector<Element> buttons = {CaptionButton("MUTE", QRect(680, 72, 100, 64), "Mute"),
                                  Button("PREAMP", QRect(680, 148, 100, 64)),
                                  CaptionButton("RESET", QRect(680, 224, 100, 64), "Reset"),
                                  GlyphButton("HOME", QRect(680, 300, 100, 64), Glyph::Home)};
  return Page("MIXER", kMixerAccent, {ScreenBackdrop("Mixer")},
              {Group("SLIDERS", std::move(row)),
               Group("BALANCE", {Area("BALANCE", QRect(50, 400, 280, 40), Look::Slider, above),
                                 Area("FADER", QRect(380, 400, 280, 40), Look::Slider, above)}),
               Group("BUTTONS", std::move(buttons))});
}

Element MixerMain() {
  // Channel objects step 150 pixels; the 80-wide fader leaves a 70-pixel gap before the next copy,
  // and the 100-wide name field at x 90 is centred under the fader.
  return ChannelPage(
      "MIXERMAIN", "Mixer Main", 150,
      {Repeated(Area("FADER", QRect(100, 72, 80, 268), Look::Slider), 3, 150),
       Repeated(Field("CHANNELNAME", QRect(90, 350, 100, 30), styles::kButton), 3, 150)},
      {Area("MASTERVOLUME", QRect(690, 72, 80, 268), Look::Slider),
       Field("MASTER", QRect(680, 350, 100, 30), styles::kButton),
       CaptionButton("RESET", QRect(560, 400, 110, 64), "Reset"),
       GlyphButton("HOME", QRect(680, 400, 100, 64), Glyph::Home)});
}

Element MixerEq() {
  std::vector<Element> presets;
  const std::pair<const char*, const char*> names[] = {{"FLAT", "Flat"},
                                                       {"ROCK", "Rock"},
                                                       {"POP", "Pop"},
                                                       {"JAZZ", "Jazz"},
                                                       {"CLASSICAL", "Classical"}};
  // Preset buttons step 118 and are 110 wide; the fifth ends at x 602, leaving room for HOME at
  // 680.
  for (int i = 0; i < 5; ++i)
    presets.push_back(CaptionButton(names[i].first, QRect(20 + i * 118, 400, 110, 64),
                                    QString::fromLatin1(names[i].second)));
  presets.push_back(GlyphButton("HOME", QRect(680, 400, 100, 64), Glyph::Home));
  // Nine bands 70 apart, each 50 wide, with a 70-wide label starting 10 pixels to its left so the
  // label is centred under its band.
  return ChannelPage(
      "MIXEREQ", "Equalizer", 70,
      {Repeated(Area("BAND", QRect(40, 72, 50, 268), Look::Slider), 9, 70),
       Repeated(Field("BANDLABEL", QRect(30, 350, 70, 28), styles::kCaption), 9, 70)},
      std::move(presets));
}

// Meters are 50 wide and repeated 110 apart; each 70-wide name starts 10 pixels left of its meter
// so it is centred beneath it.
Element MixerLevels() {
  // PREAMP stands between the two repeated objects and is not repeated itself.
  return ChannelPage(
      "MIXERLEVELS", "Levels", 110,
      {Repeated(Area("LEVELMETER", QRect(60, 72, 50, 268), Look::Meter), 5, 110),
       Button("PREAMP", QRect(680, 72, 100, 64)),
       Repeated(Field("LEVELNAME", QRect(50, 350, 70, 28), styles::kCaption), 5, 110)},
      {CaptionButton("PEAKHOLD", QRect(680, 148, 100, 64), "Peak"),
       GlyphButton("HOME", QRect(680, 400, 100, 64), Glyph::Home)});
}

}  // namespace

// Returns the four mixer pages, the plain mixer first.
std::vector<Element> MixerScreens() {
  return {Mixer(), MixerMain(), MixerEq(), MixerLevels()};
}

}  // namespace pavona::sample
