// What the sample skin holds, area by area. Each function gives finished page elements (or the
// section that holds them); SampleSkin puts them together under the root element.
#pragma once

#include <vector>

#include "skin_model.h"

namespace pavona::sample {

// The root element with every section: SCREENS, DIALOGS and EXTERNALAPPS. large adds many
// extra objects to the pages, for benchmarks; scale repeats those objects that many times.
Element SampleSkin(bool large, int scale = 1);

Element MainScreen();                           // MAIN: menu, logo, phone status icons, launcher
std::vector<Element> MediaScreens();            // MEDIA, MEDIAMANAGER
std::vector<Element> VideoScreens();            // DVD, VIDEO
std::vector<Element> MixerScreens();            // MIXER and the three channel pages
std::vector<Element> TunerScreens();            // RADIO, SATRADIO
std::vector<Element> PhoneAndUtilityScreens();  // PHONE, UTILITIES
Element ExternalApps();
Element GpsSection();                  // GPS: the map views and the navigation dialogs
std::vector<Element> GpsDialogs();     // ADDFAVORITE, ADDRESS, MENUDIALOG, VIEWDIALOG, NAVDIALOG
std::vector<Element> KeypadDialogs();  // DIALER, NUMBERPAD, OSK
std::vector<Element> OtherDialogs();   // the remaining dialogs

// Appends groups of extra objects to every page element below root, scale times the usual
// number.
void AddLargeExtras(Element& root, int scale);

}  // namespace pavona::sample
