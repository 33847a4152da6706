// Skins and the window are laid out for Tahoma.
#pragma once

namespace pavona {

// Where Tahoma is missing, prefers faces of similar width over fontconfig's wider default, so
// fixed-size captions and labels still fit. Needs the application object.
void PreferTahomaStandIns();

}  // namespace pavona
