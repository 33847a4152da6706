/*
 * Starts the editor on the stock skin paths, with the templates folder found from the working
 * directory, and wires the undo history to the document and the page rebuild.
 */
#include "shell/editor_state.h"

#include <filesystem>

#include "main/catalog.h"
#include "main/startup_values.h"
#include "shell/history_page.h"

namespace pavona {

EditorState::EditorState()
    : skinsRootFolder(kStockSkinsRootFolder),
      templatesFolder(TemplatesFolderFor(std::filesystem::current_path().string())),
      skinFolder(kStockSkinFolder),
      skinFileName(kStockSkinFileName),
      iconsFolder(skinFolder + "icons\\"),
      phoneIconsFolder(skinFolder + "phoneicons\\"),
      menuImageFiles(DefaultMenuImageFiles()) {
  // Watching begins in the constructor, so every later document change is journaled.
  history.Watch(document);
  history.afterMove = [this] { RebuildPageAfterHistoryMove(*this); };
  history.onError = [this](const std::string& message) {
    // prompts may be null, and history_page clears it during a rebuild.
    if (prompts)
      prompts->Message(QString::fromStdString(message));
  };
}

}  // namespace pavona
