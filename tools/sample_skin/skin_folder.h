// Writing the whole sample skin folder: skin.xml and every picture the catalog and the built-in
// lists name, spelled as a Windows skin spells them (Screens, Dialogs, icons, phoneicons,
// Logo.Png).
#pragma once

#include <string>

namespace pavona::sample {

// Creates folder and its sub-folders when missing and (over)writes every file. Throws
// std::runtime_error (SkinError for the XML file) naming what failed. large adds extra
// objects to every page, scale times as many.
void WriteSampleSkinFolder(const std::string& folder, bool large, int scale = 1);

}  // namespace pavona::sample
