/*
 * Defines the texts and stock folders the editor starts with, and builds the templates folder from
 * the working directory.
 */
#include "session/startup_values.h"

#include <filesystem>

namespace pavona {

const char* const kVersionText = "V0.55";
const char* const kApplicationTitle = "Pavona";
// These backslash paths are fixed text, not built with the native separator.
const char* const kStockSkinsRootFolder = "C:\\Program Files\\Quillfeather\\Velmora\\Skins\\";
const char* const kStockSkinFolder =
    "c:\\PROGRAM FILES\\QUILLFEATHER\\VELMORA\\SKINS\\ZELKOR WS DAY\\";
const char* const kStockSkinFileName =
    "c:\\PROGRAM FILES\\QUILLFEATHER\\VELMORA\\SKINS\\ZELKOR WS DAY\\SKIN.XML";

std::string StartupCaption() {
  return std::string("Pavona Editor ") + kVersionText;
}

std::string TemplatesFolderFor(const std::string& currentDirectory) {
  const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string folder = currentDirectory;
  // A directory is given a separator only when it lacks one. On a system using '/', "/home/a"
  // gives "/home/a/Templates/", and an empty directory gives "/Templates/".
  if (folder.empty() || folder.back() != sep)
    folder += sep;
  return folder + "Templates" + sep;
}

}  // namespace pavona
