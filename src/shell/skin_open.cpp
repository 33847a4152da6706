#include "shell/skin_open.h"

#include "document/page_catalog.h"
#include "document/skin_files.h"
#include "session/available_pages.h"
#include "session/page_keys.h"

namespace pavona {

OpeningSkin StartOpenSkin(EditorState& state, const std::string& chosenFile,
                          SkinDocument* replacement, SkinReadAhead* ahead) {
  const std::string fileName = SkinFileFullName(chosenFile);
  const std::string folder = SkinFolderOf(fileName);
  if (ahead && (replacement || ahead->FileName() != fileName || !ahead->StillCurrent()))
    ahead = nullptr;
  AvailablePages available = ahead ? ahead->TakeAvailablePages() : FindAvailablePages(folder);
  // The pictures kept for the open skin's pages go before the new skin's are read.
  state.pagePictures.Clear();

  // The pictures are read on the pool while this thread reads the skin file.
  std::unique_ptr<StripPicturesReading> reading =
      ahead ? ahead->TakePictures()
            : std::make_unique<StripPicturesReading>(folder, available.screens, available.dialogs,
                                                     true);
  OpeningSkin opened;
  if (replacement) {
    state.document = std::move(*replacement);
    state.history.Watch(state.document);
  } else if (ahead) {
    opened.fileOnDisk = ahead->TakeDocument(state.document);
    state.history.Watch(state.document);
  } else {
    opened.fileOnDisk = LoadWithDiskState(state.document, fileName);  // the last step that can fail
  }
  state.history.Clear();

  opened.firstPagePicture = reading->TakeFirstPage();
  opened.thumbnails = std::move(reading);
  if (!opened.firstPagePicture.isNull())
    opened.firstPageKey = available.screens.imageFiles.empty() ? PageKeyFor(kDialogKeyPrefix, 0)
                                                               : PageKeyFor(kScreenKeyPrefix, 0);

  state.skinFileName = fileName;
  state.skinFolder = folder;
  state.iconsFolder = folder + "icons" + NativeSeparator();
  state.phoneIconsFolder = folder + "phoneicons" + NativeSeparator();
  state.availableScreens = std::move(available.screens);
  state.availableDialogs = std::move(available.dialogs);
  state.availableLogoFiles = std::move(available.logoFiles);
  // Every page list starts from the catalog's "off" names; the menu picture follows them.
  state.menuImageFiles = DefaultMenuImageFiles();
  // The first page is shown again after every global change; its picture stays decoded.
  if (!opened.firstPageKey.isEmpty())
    state.pagePictures.Pin(PagePictureFile(state, opened.firstPageKey), opened.firstPagePicture);
  return opened;
}

OpenedSkin OpenSkin(EditorState& state, const std::string& chosenFile, SkinDocument* replacement) {
  OpeningSkin opening = StartOpenSkin(state, chosenFile, replacement);
  OpenedSkin opened;
  opened.thumbnails = opening.thumbnails->Take();
  opened.firstPageKey = std::move(opening.firstPageKey);
  opened.firstPagePicture = std::move(opening.firstPagePicture);
  opened.brokenPicturesMessage = BrokenPicturesMessage(opened.thumbnails.Failures());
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
