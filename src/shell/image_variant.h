// The OFF/DOWN switch: every page picture name, and the menu's, between the skin's normal
// ("off") and pressed ("down") pictures.
#pragma once

#include <string>

#include "session/editor_state.h"
#include "shell/thumbnail_pictures.h"

namespace pavona {

inline const std::string kOffVariant = "off";
inline const std::string kDownVariant = "down";

// Every occurrence of from replaced by to (exact, case-sensitive).
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// Renames the pictures of both page lists and the menu from one variant to the other and
// returns the thumbnails of the renamed pages. All or nothing: when a renamed picture (a
// page's or the menu's) is missing or unreadable, throws SkinError and keeps the names as
// they were.
StripPictures SwitchImageVariant(EditorState& state, const std::string& from,
                                 const std::string& to);

}  // namespace pavona
