// The navigation screens. Eight pictures share SCREENS_GPS_MAINGPS; the host shows each object
// on the views its name fits: names with FULL on the full-screen views only, TURN... on the views
// that list turns, SPEED/DIRECTION where speed is shown, TIME and NEXTTURN on the destination
// status views, WHERETO and GAS/FOOD/HOTEL on the plain map. The secondary display has a page
// element of its own that holds just the map and turn list areas.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

using Views = std::vector<std::string>;

// Each list names the background pictures on which an element set with only() is shown. Elements
// without only() carry no such restriction.
const Views kPlain = {"gps2_off.png"};
const Views kStatus = {"gps_off.png"};
const Views kTurns = {"gps_off_turn.png"};
// Every half-screen view: plain, status and turns.
const Views kHalf = {"gps2_off.png", "gps_off.png", "gps_off_turn.png"};
const Views kPlainOrStatus = {"gps2_off.png", "gps_off.png"};
// Every full-screen view, including the two secondary variants.
const Views kFull = {"fullgps2_off.png", "fullgps_off.png", "fullgps_off_turn.png",
                     "fullgps2_off_secondary.png", "fullgps_off_secondary.png"};
const Views kFullPlain = {"fullgps2_off.png", "fullgps2_off_secondary.png"};
const Views kFullStatus = {"fullgps_off.png", "fullgps_off_secondary.png"};
const Views kFullTurns = {"fullgps_off_turn.png"};
// Every full view except the full turn view, whose speed fields come from the separate TURNFULL
// block.
const Views kFullSpeed = {"fullgps2_off.png", "fullgps_off.png", "fullgps2_off_secondary.png",
                          "fullgps_off_secondary.png"};
const QColor kGpsAccent(120, 220, 90);

TextStyle Centred(TextStyle style) {
  style.align = "center";
  style.dx = 0;
  return style;
}

// Speed and direction: two captioned values side by side, named with prefix.
std::vector<Element> SpeedBlock(const std::string& prefix, const QPoint& at, const Views& views) {
  // Headers and units are 18 high and values 36, stacked from at. The direction column sits 100
  // pixels to the right of the speed column. Only the two value fields get the views restriction.
  const TextStyle caption = Centred(styles::kCaption);
  return {
      Text(prefix + "SPEEDHEADER", QRect(at, QSize(90, 18)), caption),
      Field(prefix + "SPEED", QRect(at + QPoint(0, 18), QSize(90, 36)), styles::kValue).only(views),
      Text(prefix + "SPEEDUNIT", QRect(at + QPoint(0, 54), QSize(90, 18)), caption),
      Text(prefix + "DIRECTIONHEADER", QRect(at + QPoint(100, 0), QSize(90, 18)), caption),
      Field(prefix + "DIRECTION", QRect(at + QPoint(100, 18), QSize(90, 36)), styles::kValue)
          .only(views)};
}

std::vector<Element> HalfViews() {
  TextStyle poi = styles::kButton;
  poi.size = 10;
  // At (605, 206) speed covers 605 to 695 and direction 705 to 795, inside the right column beside
  // the 600-wide map.
  std::vector<Element> status = SpeedBlock("", QPoint(605, 206), kPlainOrStatus);
  for (Element& object :
       std::vector<Element>{Text("NEXTTURNHEADER", QRect(610, 64, 180, 20), styles::kCaption),
                            Field("NEXTTURN", QRect(610, 86, 180, 36), styles::kInfo).only(kStatus),
                            Text("NEXTTURNDISTANCE", QRect(610, 126, 180, 26), styles::kStatus),
                            Text("TIMEHEADER", QRect(610, 300, 180, 20), styles::kCaption),
                            Field("TIME", QRect(610, 322, 180, 40), styles::kValue).only(kStatus)})
    status.push_back(object);
  // On the turn view, the speed block moves to the top left over the map because the right column
  // holds the turn list.
  std::vector<Element> turns = SpeedBlock("TURN", QPoint(16, 12), kTurns);
  for (Element& object : std::vector<Element>{
           Text("TURNNEXTTURNHEADER", QRect(610, 64, 180, 20), styles::kCaption),
           Field("TURNNEXTTURNDISTANCE", QRect(610, 86, 180, 32), styles::kInfo).only(kTurns),
           Area("TURNBYTURNLIST", QRect(610, 126, 130, 212), Look::List, styles::kList)
               .only(kTurns),
           GlyphButton("PAGEUP", QRect(746, 126, 44, 103), Glyph::Up).only(kTurns),
           GlyphButton("PAGEDOWN", QRect(746, 235, 44, 103), Glyph::Down).only(kTurns),
           CaptionButton("HIDETURNS", QRect(610, 344, 180, 56), "Hide Turns").only(kTurns)})
    turns.push_back(object);
  return {
      Group("CONTROLS", {CaptionButton("NAVMENU", QRect(610, 410, 180, 56), "Menu").only(kHalf),
                         GlyphButton("ZOOMIN", QRect(16, 404, 64, 60), Glyph::Plus).only(kHalf),
                         GlyphButton("ZOOMOUT", QRect(90, 404, 64, 60), Glyph::Minus).only(kHalf)}),
      Group("SEARCH", {Button("WHERETO", QRect(610, 64, 180, 60)).only(kPlain),
                       Button("GAS", QRect(610, 134, 56, 56), poi).only(kPlain),
                       Button("FOOD", QRect(672, 134, 56, 56), poi).only(kPlain),
                       Button("HOTEL", QRect(734, 134, 56, 56), poi).only(kPlain)}),
      Group("STATUS", std::move(status)), Group("TURNS", std::move(turns))};
}

// The map and turn list areas of the full show-turns view; the host lays them out from the
// TURNBYTURN values.
void AddTurnAreas(Element& areas, const QRect& map, const QRect& list) {
  // Writes the eight placement values from the two rects. It then adds a List mark over the list
  // rect only; the map gets no mark here.
  areas.add("TURNBYTURNMAPX", map.x()).add("TURNBYTURNMAPY", map.y());
  areas.add("TURNBYTURNMAPWIDTH", map.width()).add("TURNBYTURNMAPHEIGHT", map.height());
  areas.add("TURNBYTURNLISTVIEWX", list.x()).add("TURNBYTURNLISTVIEWY", list.y());
  areas.add("TURNBYTURNLISTVIEWWIDTH", list.width()).add("TURNBYTURNLISTVIEWHEIGHT", list.height());
  areas.marks.push_back(Mark{Look::List, list});
}

Element TurnAreas(const std::string& name, const QRect& map, const QRect& list) {
  // A bare element that carries only its name and the values and mark added by AddTurnAreas.
  Element areas;
  areas.name = name;
  AddTurnAreas(areas, map, list);
  return areas;
}

std::vector<Element> FullViews() {
  std::vector<Element> status = SpeedBlock("FULL", QPoint(10, 50), kFullSpeed);
  for (Element& object : std::vector<Element>{
           Text("FULLNEXTTURNHEADER", QRect(590, 50, 200, 18), styles::kCaption),
           Field("FULLNEXTTURN", QRect(590, 68, 200, 30), styles::kInfo).only(kFullStatus),
           Text("FULLNEXTTURNDISTANCE", QRect(590, 98, 200, 24), styles::kStatus),
           Text("FULLTIMEHEADER", QRect(590, 128, 200, 18), styles::kCaption),
           Field("FULLTIME", QRect(590, 146, 200, 36), styles::kValue).only(kFullStatus)})
    status.push_back(object);
  // The full turn view gets the TURNFULL speed block, the next-turn texts, the FULLSECONDARY turn
  // areas and its own page buttons.
  std::vector<Element> turns = SpeedBlock("TURNFULL", QPoint(10, 50), kFullTurns);
  for (Element& object : std::vector<Element>{
           Text("TURNFULLNEXTTURNHEADER", QRect(530, 46, 260, 18), styles::kCaption),
           Field("TURNFULLNEXTTURN", QRect(530, 64, 260, 30), styles::kInfo).only(kFullTurns),
           Text("TURNFULLNEXTTURNDISTANCE", QRect(530, 96, 260, 24), styles::kStatus),
           TurnAreas("FULLSECONDARY", QRect(0, 40, 520, 364), QRect(530, 126, 260, 228))
               .only(kFullTurns),
           GlyphButton("FULLPAGEUP", QRect(530, 360, 125, 40), Glyph::Up).only(kFullTurns),
           GlyphButton("FULLPAGEDOWN", QRect(665, 360, 125, 40), Glyph::Down).only(kFullTurns),
           CaptionButton("FULLHIDETURNS", QRect(560, 414, 120, 56), "Hide Turns").only(kFullTurns)})
    turns.push_back(object);
  return {Group("FULLCONTROLS",
                {Text("FULLHEADER", QRect(200, 4, 400, 32), styles::kHeading),
                 Button("FULLMENU", QRect(690, 414, 100, 56)).only(kFull),
                 GlyphButton("FULLZOOMIN", QRect(10, 414, 60, 56), Glyph::Plus).only(kFull),
                 GlyphButton("FULLZOOMOUT", QRect(80, 414, 60, 56), Glyph::Minus).only(kFull),
                 Button("FULLWHERETO", QRect(560, 414, 120, 56)).only(kFullPlain)}),
          Group("FULLSTATUS", std::move(status)), Group("FULLTURNS", std::move(turns))};
}

// The secondary display's show-turns picture: map and turn list side by side.
Element Secondary() {
  // The map fills 0 to 540. The list sits at 550 to 790 under a 52-high "Turns" bar spanning 540
  // to 800.
  const QRect map(0, 0, 540, 480);
  const QRect list(550, 60, 240, 400);
  Element page = Page("SECONDARY", kGpsAccent,
                      {ScreenBackdrop(QString()), Mark{Look::Map, map, "night"},
                       Mark{Look::Bar, QRect(540, 0, 260, 52), "Turns"}},
                      {});
  // The values and List mark are added to the page itself, after its backdrop marks.
  AddTurnAreas(page, map, list);
  return page;
}

Element MainGps() {
  std::vector<Mark> backdrop = {ScreenBackdrop(QString())};
  // Half views draw a 600-wide map, which leaves 600 to 800 for the right-hand controls.
  backdrop.push_back(Mark{Look::Map, QRect(0, 0, 600, 480), {}, Glyph::None, kHalf});
  backdrop.push_back(Mark{Look::Map,
                          QRect(0, 0, 800, 480),
                          {},
                          Glyph::None,
                          {"fullgps2_off.png", "fullgps_off.png", "fullgps_off_turn.png"}});
  // The secondary full views use the "night" map variant.
  backdrop.push_back(Mark{Look::Map,
                          QRect(0, 0, 800, 480),
                          "night",
                          Glyph::None,
                          {"fullgps2_off_secondary.png", "fullgps_off_secondary.png"}});
  // Top and bottom bars appear only on the full views, framing the FULL controls at y 414.
  backdrop.push_back(Mark{Look::Bar, QRect(0, 0, 800, 40), {}, Glyph::None, kFull});
  backdrop.push_back(Mark{Look::Bar, QRect(0, 404, 800, 76), {}, Glyph::None, kFull});
  std::vector<Element> children = HalfViews();
  for (Element& group : FullViews())
    children.push_back(std::move(group));
  // The secondary page is nested as the last child of MAINGPS.
  children.push_back(Secondary());
  return Page("MAINGPS", kGpsAccent, std::move(backdrop), std::move(children));
}

}  // namespace

Element GpsSection() {
  std::vector<Element> pages = GpsDialogs();
  // Index 2 puts MAINGPS after ADDFAVORITE and ADDRESS and before MENUDIALOG. It relies on
  // GpsDialogs returning at least two pages.
  pages.insert(pages.begin() + 2, MainGps());
  return Group("GPS", std::move(pages));
}

}  // namespace pavona::sample
