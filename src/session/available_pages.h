// Which pages of the built-in catalogs the skin in a folder offers: those whose picture exists.
#pragma once

#include <string>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

struct AvailablePages {
  PageList screens;
  PageList dialogs;
  std::vector<std::string> logoFiles;
};

// "<skin folder>Screens/" and "<skin folder>Dialogs/"; skinFolder ends with a separator.
std::string ScreensFolder(const std::string& skinFolder);
std::string DialogsFolder(const std::string& skinFolder);

// Every catalog row whose picture exists (letter case ignored), in catalog order, and the logo
// files found at the top of the folder.
AvailablePages FindAvailablePages(const std::string& skinFolder);

}  // namespace pavona
