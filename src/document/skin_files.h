// Finding the files of a skin. Skins come from Windows, so names are matched ignoring letter
// case, and both "\" and "/" separate folders. Every file lookup of the editor goes through here.
#pragma once

#include <string>

namespace pavona {

// The path of the existing file or folder that path names, letter case ignored per component;
// empty when there is none. An exact match is preferred.
std::string FindSkinFile(const std::string& path);

// The full name of a file the user named (relative to the working folder), its letter case
// taken from the disk when it exists.
std::string SkinFileFullName(const std::string& chosen);
bool SkinFileExists(const std::string& path);

// The native separator, for folders the editor composes ("<skin>/Screens/").
char NativeSeparator();
// The folder holding skinFile, ending with a separator: where its pictures are looked for.
std::string SkinFolderOf(const std::string& skinFile);

}  // namespace pavona
