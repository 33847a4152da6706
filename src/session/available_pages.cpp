/*
 * Filters the built-in screen and dialog catalogs down to rows whose picture file exists in the
 * skin's folders. It also lists the logo files found at the top of the skin folder.
 */
#include "session/available_pages.h"

#include "document/page_catalog.h"
#include "document/skin_files.h"

namespace pavona {

namespace {

PageList PagesWithPictures(const std::vector<CatalogRow>& catalog, const std::string& folder) {
  PageList pages;
  // All three lists grow together, so index n of each describes the same row; skipped rows leave
  // no gap.
  for (const CatalogRow& row : catalog) {
    if (!SkinFileExists(folder + row.imageFile))
      continue;
    pages.imageFiles.push_back(row.imageFile);
    pages.elementPaths.push_back(row.elementPath);
    pages.captions.push_back(row.caption);
  }
  return pages;
}

}  // namespace

std::string ScreensFolder(const std::string& skinFolder) {
  // The name is appended directly, so skinFolder must already end with a separator.
  return skinFolder + "Screens" + NativeSeparator();
}

std::string DialogsFolder(const std::string& skinFolder) {
  return skinFolder + "Dialogs" + NativeSeparator();
}

AvailablePages FindAvailablePages(const std::string& skinFolder) {
  AvailablePages available;
  available.screens = PagesWithPictures(ScreenCatalog(), ScreensFolder(skinFolder));
  available.dialogs = PagesWithPictures(DialogCatalog(), DialogsFolder(skinFolder));
  // Logos are checked and kept in LogoFiles order.
  for (const std::string& logo : LogoFiles())
    if (SkinFileExists(skinFolder + logo))
      available.logoFiles.push_back(logo);
  return available;
}

}  // namespace pavona
