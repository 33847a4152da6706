// The built-in tables of the host's pages and the other fixed lists the page builders use.
#pragma once

#include <string>
#include <vector>

namespace pavona {

// One page the host application can show.
struct CatalogRow {
  std::string caption;
  std::string elementPath;
  std::string imageFile;
};

const std::vector<CatalogRow>& ScreenCatalog();  // 26 rows, images in Screens
const std::vector<CatalogRow>& DialogCatalog();  // 25 rows, images in Dialogs

// Fixed lists, in the order the builders consume them.
const std::vector<std::string>& DefaultMenuImageFiles();
const std::vector<std::string>& PictureBoxPaths();
extern const char* const kPictureBoxesPath;
const std::vector<std::string>& LogoPaths();
const std::vector<std::string>& LogoFiles();
const std::vector<std::string>& MainIconFiles();
const std::vector<std::string>& StatusIconFiles();
const std::vector<std::string>& ValueElementNames();

// Numbers that lay out one thumbnail strip.
struct StripGeometry {
  int thumbWidth;
  int thumbHeight;
  int perRow;
  int gap;
  int rowGap;
  int captionOffset;
  int captionWidth;
};

StripGeometry ScreensStripGeometry();
// perRow is 13 when a skin is opened and 12 when OFF/DOWN rebuilds the strip.
StripGeometry DialogsStripGeometry(int perRow);

}  // namespace pavona
