// The media player and the media library screens.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

// Accent colour passed to both Page calls in this file, so the player and the library share it.
const QColor kMediaAccent(0, 190, 170);

// Builds the player's transport row at the given top: the glyph buttons named in kPlayerTransport,
// laid out by GlyphButtonRow, followed by SHUFFLE and REPEAT at x 530 and 660, each 120 wide and
// 70 high.
std::vector<Element> TransportRow(int top) {
  std::vector<Element> row = GlyphButtonRow(kPlayerTransport, QPoint(20, top), QSize(90, 70), 100);
  row.push_back(CaptionButton("SHUFFLE", QRect(530, top, 120, 70), "Shuffle"));
  row.push_back(CaptionButton("REPEAT", QRect(660, top, 120, 70), "Repeat"));
  return row;
}

Element Media() {
  // The visualisation area is a child of the page itself; the picture screen shows the slide
  // show in its place.
  Element visualization =
      Area("VISUALIZATION", QRect(20, 70, 380, 230), Look::Area).only({"media_off.png"});
  // VISUALIZATION and SLIDESHOW use the same 380 by 230 rect at (20, 70), and each is limited to
  // its own picture through only(); SLIDESHOW is wrapped in its own group, while VISUALIZATION
  // sits directly in the page's list.
  Element slideshow =
      Area("SLIDESHOW", QRect(20, 70, 380, 230), Look::Art).only({"mediaart_off.png"});
  // The song title copies the shared value style but is left aligned with a 4-pixel offset; ARTIST
  // and ALBUM use their shared styles unchanged.
  TextStyle song = styles::kValue;
  song.align = "left";
  song.dx = 4;
  // The right column runs from x 420 to 780, so ELAPSED (420 to 530) and REMAINING (670 to 780)
  // sit at the two ends of the 360-wide seek bar; the transport row starts at y 316 and the footer
  // at 400.
  return Page("MEDIA", kMediaAccent, {ScreenBackdrop("Media")},
              {visualization, Group("SLIDESHOW", {slideshow}),
               Group("NOWPLAYING", {Text("SONG", QRect(420, 70, 360, 36), song),
                                    Text("ARTIST", QRect(420, 110, 360, 28), styles::kInfo),
                                    Text("ALBUM", QRect(420, 140, 360, 28), styles::kInfoItalic),
                                    Text("ELAPSED", QRect(420, 176, 110, 24), styles::kCaption),
                                    Text("REMAINING", QRect(670, 176, 110, 24), styles::kStatus),
                                    Area("SEEKBAR", QRect(420, 204, 360, 20), Look::Slider),
                                    Text("LISTCOUNT", QRect(420, 232, 120, 24), styles::kCaption)}),
               Group("SOURCES", {Field("CD", QRect(420, 266, 110, 34), styles::kButton),
                                 Field("HD", QRect(545, 266, 110, 34), styles::kButton),
                                 Field("USB", QRect(670, 266, 110, 34), styles::kButton)}),
               Group("TRANSPORT", TransportRow(316)),
               Group("FOOTER", {Button("MEDIAMANAGER", QRect(20, 400, 200, 64)),
                                GlyphButton("HOME", QRect(230, 400, 140, 64), Glyph::Home),
                                GlyphButton("VOLUMEDOWN", QRect(600, 400, 85, 64), Glyph::Minus),
                                GlyphButton("VOLUMEUP", QRect(695, 400, 85, 64), Glyph::Plus)})});
}

Element MediaManager() {
  // Each pair is an object name and its caption text; the loop below reads exactly five entries,
  // so adding a category means changing both.
  const std::pair<const char*, const char*> categories[] = {{"ARTISTS", "Artists"},
                                                            {"ALBUMS", "Albums"},
                                                            {"GENRES", "Genres"},
                                                            {"PLAYLISTS", "Playlists"},
                                                            {"SONGS", "Songs"}};
  std::vector<Element> tabs;
  // Tabs step 152 pixels and are 144 wide, leaving 8-pixel gaps; the fifth tab (i = 4) spans x 628
  // to 772.
  for (int i = 0; i < 5; ++i)
    tabs.push_back(CaptionButton(categories[i].first, QRect(20 + i * 152, 64, 144, 48),
                                 QString::fromLatin1(categories[i].second)));
  // LISTVIEW and ALBUMART occupy the same 640 by 270 rect and differ in look and in the picture
  // each is limited to; PAGEUP and PAGEDOWN fill the 110-wide column to their right.
  Element list = Area("LISTVIEW", QRect(20, 122, 640, 270), Look::List, styles::kList)
                     .only({"mediamanager_off.png"});
  Element art =
      Area("ALBUMART", QRect(20, 122, 640, 270), Look::Art).only({"mediamanagerart_off.png"});
  return Page(
      "MEDIAMANAGER", kMediaAccent, {ScreenBackdrop("Library")},
      {Group("CATEGORIES", std::move(tabs)),
       Group("BROWSER", {list, art, GlyphButton("PAGEUP", QRect(670, 122, 110, 130), Glyph::Up),
                         GlyphButton("PAGEDOWN", QRect(670, 262, 110, 130), Glyph::Down),
                         Text("LISTCOUNT", QRect(640, 14, 140, 28), styles::kStatus)}),
       Group("ACTIONS", {Button("PLAYNOW", QRect(20, 400, 180, 64)),
                         Button("UPDATELIBRARY", QRect(210, 400, 180, 64)),
                         CaptionButton("SEARCH", QRect(400, 400, 180, 64), "Search"),
                         GlyphButton("BACK", QRect(590, 400, 190, 64), Glyph::Left)})});
}

}  // namespace

// Returns the two screens in a fixed order, player first.
std::vector<Element> MediaScreens() {
  return {Media(), MediaManager()};
}

}  // namespace pavona::sample
