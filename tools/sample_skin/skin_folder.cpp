/*
 * Writes the sample skin to disk. It creates the sub-folders, builds the element tree once and
 * writes skin.xml from it. It then paints every picture named by the screen and dialog catalogs,
 * the menu list and the icon and logo lists. Each catalog row's element path is looked up in that
 * same tree. Any missing element or failed save throws, and files written before that point stay
 * on disk.
 */
#include "skin_folder.h"

#include <QImage>
#include <filesystem>
#include <stdexcept>

#include "document/page_catalog.h"
#include "page_pictures.h"
#include "skin_content.h"
#include "small_pictures.h"
#include "xml_output.h"

namespace pavona::sample {

namespace fs = std::filesystem;

namespace {

// Pictures are saved with light compression: the skin is written often (by tests and
// benchmarks) and the files stay local.
constexpr int kPngQuality = 80;

void Save(const QImage& image, const fs::path& file) {
  if (!image.save(QString::fromStdString(file.string()), "PNG", kPngQuality))
    throw std::runtime_error("Cannot write picture \"" + file.string() + "\"");
}

// A missing element throws rather than returning null, so every catalog row must name an element
// of the tree.
const Element& PageOf(const Element& root, const std::string& path) {
  const Element* page = FindElement(root, path);
  if (!page)
    throw std::runtime_error("The sample skin has no element " + path);
  return *page;
}

void WritePagePictures(const Element& root, const std::vector<CatalogRow>& catalog,
                       const fs::path& folder) {
  for (const CatalogRow& row : catalog) {
    const Element& page = PageOf(root, row.elementPath);
    Save(PaintPagePicture(page, row.imageFile, false), folder / row.imageFile);
    // A picture whose name holds no "off" gets no pressed twin.
    const std::string down = DownPictureName(row.imageFile);
    if (!down.empty())
      Save(PaintPagePicture(page, row.imageFile, true), folder / down);
  }
}

void WriteMenuPictures(const Element& root, const fs::path& screens) {
  const Element& main = PageOf(root, "SCREENS_MAIN");
  const Element& menu = PageOf(root, "SCREENS_MAIN_MENU");
  for (const std::string& file : DefaultMenuImageFiles()) {
    // The menu pictures take the MAIN page's accent for both the plain and the pressed version.
    Save(PaintMenuPicture(menu, main.accent, false), screens / file);
    Save(PaintMenuPicture(menu, main.accent, true), screens / DownPictureName(file));
  }
}

}  // namespace

void WriteSampleSkinFolder(const std::string& folder, bool large, int scale) {
  const fs::path top(folder);
  const fs::path screens = top / "Screens";
  const fs::path dialogs = top / "Dialogs";
  const fs::path icons = top / "icons";
  const fs::path phoneIcons = top / "phoneicons";
  // All directories exist before any file is written; create_directories also makes top itself and
  // leaves existing folders as they are.
  for (const fs::path& each : {screens, dialogs, icons, phoneIcons})
    fs::create_directories(each);

  const Element root = SampleSkin(large, scale);
  WriteSkinXml(root, (top / "skin.xml").string());

  WritePagePictures(root, ScreenCatalog(), screens);
  WritePagePictures(root, DialogCatalog(), dialogs);
  WriteMenuPictures(root, screens);
  for (const std::string& file : MainIconFiles())
    Save(PaintMainIcon(QString::fromStdString(file)), icons / file);
  for (const std::string& file : StatusIconFiles())
    Save(PaintStatusIcon(QString::fromStdString(file)), phoneIcons / file);
  for (const std::string& file : LogoFiles())
    Save(PaintLogo(), top / file);
}

}  // namespace pavona::sample
