/*
 * Assembles the whole sample skin tree from the per-area builders. Screens come in a fixed order
 * and dialogs are sorted by name, followed by the external apps section. A large skin also gets
 * extra objects.
 */
#include "skin_content.h"

#include <algorithm>

#include "objects.h"

namespace pavona::sample {

namespace {

Element Info() {
  Element info;
  info.name = "INFO";
  info.add("NAME", "Pavona Sample Night").add("AUTHOR", "Pavona").add("VERSION", "1.0");
  info.add("RESOLUTION", "800x480");
  return info;
}

template <typename T>
void Append(std::vector<T>& to, std::vector<T> from) {
  for (T& item : from)
    to.push_back(std::move(item));
}

}  // namespace

Element SampleSkin(bool large, int scale) {
  std::vector<Element> screens = {MainScreen()};
  Append(screens, MediaScreens());
  Append(screens, MixerScreens());
  Append(screens, TunerScreens());
  screens.push_back(GpsSection());
  std::vector<Element> rest = PhoneAndUtilityScreens();
  // The phone and utility pages arrive together, so they are split out by position to sit at their
  // places in the screen order. The vector needs at least those two entries, PHONE first.
  screens.push_back(std::move(rest[0]));  // PHONE
  Append(screens, VideoScreens());
  screens.push_back(std::move(rest[1]));  // UTILITIES

  std::vector<Element> dialogs = KeypadDialogs();
  Append(dialogs, OtherDialogs());
  // Dialogs end up in name order whatever order the builders return them in.
  std::sort(dialogs.begin(), dialogs.end(),
            [](const Element& a, const Element& b) { return a.name < b.name; });

  Element root = Group("SKIN", {Info(), Group("SCREENS", std::move(screens)),
                                Group("DIALOGS", std::move(dialogs)), ExternalApps()});
  if (large)
    AddLargeExtras(root, scale);
  return root;
}

}  // namespace pavona::sample
