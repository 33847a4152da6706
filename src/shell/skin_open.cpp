#include "shell/skin_open.h"

#include <filesystem>

#include "document/skin_files.h"
#include "main/catalog.h"
#include "overlay/picture_loader.h"
#include "shell/available_pages.h"
#include "shell/page_keys.h"

namespace pavona {

namespace fs = std::filesystem;

std::string SkinFileFullName(const std::string& chosen) {
  std::error_code error;
  fs::path full = fs::absolute(chosen, error);
  if (error)
    full = chosen;
  const std::string found = FindSkinFile(full.string());
  return found.empty() ? full.string() : found;
}

OpenedSkin OpenSkin(EditorState& state, const std::string& chosenFile) {
  const std::string fileName = SkinFileFullName(chosenFile);
  const std::string folder = fs::path(fileName).parent_path().string() + NativeSeparator();
  AvailablePages available = FindAvailablePages(folder);

  OpenedSkin opened;
  opened.thumbnails = LoadStripPictures(folder, available.screens, available.dialogs);
  if (!available.screens.imageFiles.empty()) {
    opened.firstPageKey = PageKeyFor(kScreenKeyPrefix, 0);
    opened.firstPagePicture =
        LoadSkinPicture(ScreensFolder(folder) + available.screens.imageFiles.front());
  } else if (!available.dialogs.imageFiles.empty()) {
    opened.firstPageKey = PageKeyFor(kDialogKeyPrefix, 0);
    opened.firstPagePicture =
        LoadSkinPicture(DialogsFolder(folder) + available.dialogs.imageFiles.front());
  }

  state.document.Load(fileName);  // the last step that can fail
  state.history.Clear();

  state.skinFileName = fileName;
  state.skinFolder = folder;
  state.iconsFolder = folder + "icons" + NativeSeparator();
  state.phoneIconsFolder = folder + "phoneicons" + NativeSeparator();
  state.availableScreens = std::move(available.screens);
  state.availableDialogs = std::move(available.dialogs);
  state.availableLogoFiles = std::move(available.logoFiles);
  // Every page list starts from the catalog's "off" names; the menu picture follows them.
  state.menuImageFiles = DefaultMenuImageFiles();
  return opened;
}

}  // namespace pavona
