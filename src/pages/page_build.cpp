#include "pages/page_build.h"

#include <algorithm>

#include "document/page_catalog.h"
#include "overlay/object_names.h"
#include "overlay/page_walk.h"
#include "pages/icon_objects.h"
#include "pages/image_objects.h"
#include "pages/menu_objects.h"
#include "pages/screen_objects.h"

namespace pavona {

namespace {

bool InPictureBoxes(const std::string& path) {
  const auto& boxes = PictureBoxPaths();
  return std::any_of(boxes.begin(), boxes.end(), [&path](const std::string& box) {
    return path.find(box) != std::string::npos;
  });
}

}  // namespace

void BuildPageObjects(EditorState& state, const std::string& pagePath,
                      const std::vector<std::string>& tabPaths) {
  state.canvas.Clear();
  state.objectPathList.clear();
  state.pictureBoxPathList.clear();

  // The picture boxes of the main and GPS screens are never screen objects.
  PageEntries entries = PageWalkEntries(state.document, pagePath, false);
  entries.keepIf([](const std::string& path) { return !InPictureBoxes(path); });
  state.pictureBoxPathList = PageWalk(state.document, kPictureBoxesPath, true);
  // The media screens' visualisation area is a direct child of the page, which the walk skips.
  if (pagePath == "SCREENS_MEDIA")
    entries.push_back("SCREENS_MEDIA_VISUALIZATION");
  state.objectPathList = entries.paths();
  // One time for every sample text of the build.
  const QDateTime now = state.clock();

  if (!tabPaths.empty() && pagePath == tabPaths.front() &&
      pagePath.find("DIALOGS") == std::string::npos)
    BuildImageObjects(state, kLogoPrefix, LogoPaths(), state.availableLogoFiles, state.skinFolder);
  if (state.objectBox.buttons)
    BuildScreenObjects(state, kScreenPrefix, entries, now);
  if (state.objectBox.icons)
    BuildIconObjects(state, kIconPrefix, entries, MainIconFiles(), state.iconsFolder);
  if (state.objectBox.icons && state.pageKey == QLatin1String("Screen_0"))
    BuildImageObjects(state, kPhonePrefix, state.pictureBoxPathList, StatusIconFiles(),
                      state.phoneIconsFolder);
  ShowOrRemoveMenu(state, entries, now);
}

}  // namespace pavona
