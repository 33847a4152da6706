#include "shell/skin_open.h"

#include <filesystem>

#include "document/page_catalog.h"
#include "document/skin_files.h"
#include "session/available_pages.h"
#include "session/page_keys.h"

namespace pavona {

namespace fs = std::filesystem;

OpenedSkin OpenSkin(EditorState& state, const std::string& chosenFile, SkinDocument* replacement) {
  const std::string fileName = SkinFileFullName(chosenFile);
  const std::string folder = fs::path(fileName).parent_path().string() + NativeSeparator();
  AvailablePages available = FindAvailablePages(folder);

  // The pictures are read on the pool while this thread reads the skin file.
  StripPicturesReading reading(folder, available.screens, available.dialogs, true);
  if (replacement) {
    state.document = std::move(*replacement);
    state.history.Watch(state.document);
  } else {
    state.document.Load(fileName);  // the last step that can fail
  }
  state.history.Clear();

  OpenedSkin opened;
  opened.thumbnails = reading.Take();
  opened.firstPagePicture = std::move(opened.thumbnails.firstPagePicture);
  if (!opened.firstPagePicture.isNull())
    opened.firstPageKey = available.screens.imageFiles.empty() ? PageKeyFor(kDialogKeyPrefix, 0)
                                                               : PageKeyFor(kScreenKeyPrefix, 0);
  opened.brokenPicturesMessage = BrokenPicturesMessage(opened.thumbnails.Failures());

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

QString BrokenPicturesMessage(const std::vector<std::string>& failures) {
  if (failures.empty())
    return QString();
  QString message = QStringLiteral(
      "These page pictures could not be read. Their pages are marked on the page tabs and "
      "cannot be shown until the pictures are repaired:");
  for (const std::string& failure : failures)
    message += QLatin1Char('\n') + QString::fromStdString(failure);
  return message;
}

}  // namespace pavona
