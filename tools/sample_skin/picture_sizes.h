// Sizes of the pictures that are not pages. The document's values are written from the same
// numbers, so they match the pictures.
#pragma once

#include <QSize>

namespace pavona::sample {

inline const QSize kMainIconSize(64, 64);  // icons/*.png
inline const QSize kHeadsetSize(28, 28);   // phoneicons/headset.png
inline const QSize kSignalSize(32, 28);    // phoneicons/signal5.png
inline const QSize kBatterySize(40, 28);   // phoneicons/battery4.png
inline const QSize kLogoSize(160, 44);     // Logo.Png
inline const QSize kMenuSize(800, 80);     // Screens/menu_off.png, menu_down.png

}  // namespace pavona::sample
