/*
 * OpenSkinCopy fills an EditorState as opening the skin would, but from bytes. SkinPages lists the
 * pages its page lists give, and ShowSkinPage builds one of them on it. SkinPages and ShowSkinPage
 * both read what OpenSkinCopy set, so it must come first.
 */
#include "check/skin_copy.h"

#include <filesystem>
#include <set>

#include "document/page_catalog.h"
#include "document/skin_files.h"
#include "editing/mixer_copies.h"
#include "pages/page_show.h"
#include "session/available_pages.h"
#include "session/page_keys.h"

namespace pavona {

namespace fs = std::filesystem;

void OpenSkinCopy(EditorState& state, const std::string& fileName, std::string bytes) {
  const std::string folder = SkinFolderOf(fileName);
  AvailablePages available = FindAvailablePages(folder);
  state.document.LoadBytes(std::move(bytes), fileName);
  state.skinFileName = fileName;
  state.skinFolder = folder;
  // The icon folders end in a separator, so file names can be appended directly.
  state.iconsFolder = folder + "icons" + NativeSeparator();
  state.phoneIconsFolder = folder + "phoneicons" + NativeSeparator();
  state.availableScreens = std::move(available.screens);
  state.availableDialogs = std::move(available.dialogs);
  state.availableLogoFiles = std::move(available.logoFiles);
  state.menuImageFiles = DefaultMenuImageFiles();
  // Every object kind is on, so a build makes every object the page has.
  state.objectBox = ObjectBoxState{true, true, true, true};
}

std::vector<SkinPage> SkinPages(const EditorState& state) {
  std::vector<SkinPage> pages;
  std::set<std::string> names;
  for (const QString& prefix : {kScreenKeyPrefix, kDialogKeyPrefix}) {
    const QString first = PageKeyFor(prefix, 0);
    // Each prefix's list is found through its first key; the keys of its pages are then numbered
    // by their index in that list.
    const PageList& list = PagesOfKey(state, first);
    for (std::size_t n = 0; n < list.elementPaths.size(); ++n) {
      SkinPage page;
      page.key = PageKeyFor(prefix, static_cast<int>(n));
      page.elementPath = list.elementPaths[n];
      page.record = PageRecordOf(list, n);
      page.pictureFile = PagePictureFile(state, page.key);
      page.name = page.elementPath;
      // The first page of an element keeps the plain name; a later one adds its picture's stem, so
      // a second SCREENS_MEDIA page with mediaart_off.png becomes "SCREENS_MEDIA-mediaart_off".
      if (!names.insert(page.name).second) {
        page.name += "-" + fs::path(list.imageFiles[n]).stem().string();
        names.insert(page.name);
      }
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

void ShowSkinPage(EditorState& state, const SkinPage& page, const QImage& picture) {
  // The steps run in the window's order: picture, objects, size check, then mixer copies, which
  // work on the objects just built.
  SetPageImage(state, page.key, page.record, picture);
  BuildShownPageObjects(state);
  CheckShownPageSize(state);
  MakeMixerCopies(state);
}

}  // namespace pavona
