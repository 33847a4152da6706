/*
 * Switches every page and menu picture name between variants by string replacement. Every renamed
 * picture is loaded before the new names are written to the state, so a failure leaves the state
 * as it was.
 */
#include "shell/image_variant.h"

#include "document/skin_error.h"
#include "overlay/picture_loader.h"
#include "pages/menu_objects.h"

namespace pavona {

namespace {

std::vector<std::string> Renamed(std::vector<std::string> names, const std::string& from,
                                 const std::string& to) {
  for (std::string& name : names)
    name = ReplaceAll(std::move(name), from, to);
  return names;
}

}  // namespace

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty from would match at every position, so the text is returned unchanged.
  if (from.empty())
    return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

StripPictures SwitchImageVariant(EditorState& state, const std::string& from,
                                 const std::string& to) {
  // These are copies; the state changes only after every load has succeeded.
  PageList screens = state.availableScreens;
  PageList dialogs = state.availableDialogs;
  screens.imageFiles = Renamed(std::move(screens.imageFiles), from, to);
  dialogs.imageFiles = Renamed(std::move(dialogs.imageFiles), from, to);
  std::vector<std::string> menu = Renamed(state.menuImageFiles, from, to);
  StripPictures pictures = LoadStripPictures(state.skinFolder, screens, dialogs);
  const std::vector<std::string> failures = pictures.Failures();
  if (!failures.empty())
    throw SkinError(failures.front());
  // The menu shows its picture on the first screen: with screens to show, it must be there.
  if (!screens.imageFiles.empty())
    for (const std::string& file : menu)
      LoadSkinPicture(MenuPicturePath(state, file));

  state.availableScreens = std::move(screens);
  state.availableDialogs = std::move(dialogs);
  state.menuImageFiles = std::move(menu);
  return pictures;
}

}  // namespace pavona
