#include "shell/editor_state.h"

#include <filesystem>

#include "main/catalog.h"
#include "main/startup_values.h"

namespace pavona {

EditorState::EditorState()
    : skinsRootFolder(kStockSkinsRootFolder),
      templatesFolder(TemplatesFolderFor(std::filesystem::current_path().string())),
      skinFolder(kStockSkinFolder),
      skinFileName(kStockSkinFileName),
      iconsFolder(skinFolder + "icons\\"),
      phoneIconsFolder(skinFolder + "phoneicons\\"),
      menuImageFiles(DefaultMenuImageFiles()) {}

}  // namespace pavona
