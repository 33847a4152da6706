/*
 * Sets the start-up folders and menu pictures, and connects the undo history to the document so
 * that its errors reach the user.
 */
#include "session/editor_state.h"

#include <filesystem>

#include "document/page_catalog.h"
#include "session/startup_values.h"

namespace pavona {

EditorState::EditorState()
    : skinsRootFolder(kStockSkinsRootFolder),
      templatesFolder(TemplatesFolderFor(std::filesystem::current_path().string())),
      skinFolder(kStockSkinFolder),
      skinFileName(kStockSkinFileName),
      iconsFolder(skinFolder + "icons\\"),
      phoneIconsFolder(skinFolder + "phoneicons\\"),
      menuImageFiles(DefaultMenuImageFiles()) {
  history.Watch(document);
  history.onError = [this](const std::string& message) {
    // Errors raised before prompts is set show nothing.
    if (prompts)
      prompts->Message(QString::fromStdString(message));
  };
}

}  // namespace pavona
