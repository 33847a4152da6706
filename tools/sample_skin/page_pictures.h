// Drawing the page pictures and the menu picture from the marks of the sample skin's elements.
#pragma once

#include <QImage>
#include <string>

#include "skin_model.h"

namespace pavona::sample {

// The picture offPicture of page (a catalog "off" name, or a mixer page's only name); down
// draws its "down" twin with every button pressed.
QImage PaintPagePicture(const Element& page, const std::string& offPicture, bool down);

// The menu bar picture: menu's marks at their places relative to the menu origin.
QImage PaintMenuPicture(const Element& menu, const QColor& accent, bool down);

// The "down" name of a picture: every "off" replaced by "down"; empty when there is no "off".
std::string DownPictureName(const std::string& offPicture);

}  // namespace pavona::sample
