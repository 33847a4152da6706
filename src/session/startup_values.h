// Texts and folders the editor starts with. The stock skin paths are the host's Windows
// defaults, kept as text; folders computed at run time use native separators.
#pragma once

#include <string>

namespace pavona {

extern const char* const kVersionText;       // "V0.55"
extern const char* const kApplicationTitle;  // "Pavona"
extern const char* const kStockSkinsRootFolder;
extern const char* const kStockSkinFolder;
extern const char* const kStockSkinFileName;

// "Pavona Editor " followed by the version text.
std::string StartupCaption();

// The current directory followed by Templates and a separator; a directory that already
// ends with a separator does not get a second one.
std::string TemplatesFolderFor(const std::string& currentDirectory);

}  // namespace pavona
