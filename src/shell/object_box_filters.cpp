/*
 * Each filter answers one Object Box check box by rebuilding its kind of overlay objects from the
 * document or removing them by name prefix. Icons and the menu are built only on the page
 * "Screen_0". FilterLabels only changes label visibility and the text controls.
 */
#include "shell/object_box_filters.h"

#include "document/page_catalog.h"
#include "editing/mixer_copies.h"
#include "editing/property_display.h"
#include "overlay/object_names.h"
#include "pages/icon_objects.h"
#include "pages/image_objects.h"
#include "pages/menu_objects.h"
#include "pages/screen_objects.h"

namespace pavona {

namespace {

bool OnMainScreen(const EditorState& state) {
  return state.pageKey == QLatin1String("Screen_0");
}

}  // namespace

void FilterButtons(EditorState& state) {
  // With an empty skin file name, nothing is built or removed.
  if (state.skinFileName.empty())
    return;
  if (state.objectBox.buttons) {
    BuildScreenObjects(state, kScreenPrefix, state.objectPathList);
    // The channel copies are rebuilt after the screen objects they come from.
    MakeMixerCopies(state);
  } else {
    state.canvas.RemoveObjectsNamed(kScreenPrefix);
  }
}

void FilterIcons(EditorState& state) {
  if (state.skinFileName.empty())
    return;
  if (!state.objectBox.icons) {
    state.canvas.RemoveObjectsNamed(kIconPrefix);
    state.canvas.RemoveObjectsNamed(kPhonePrefix);
    return;
  }
  // Removal happens on any page, but the icons are built only on the main screen.
  if (!OnMainScreen(state))
    return;
  BuildIconObjects(state, kIconPrefix, state.objectPathList, MainIconFiles(), state.iconsFolder);
  // Phone status icons are image objects, built from the picture-box paths and the phone icons
  // folder.
  BuildImageObjects(state, kPhonePrefix, state.pictureBoxPathList, StatusIconFiles(),
                    state.phoneIconsFolder);
}

void FilterMenu(EditorState& state) {
  // On other pages the menu is left as it is.
  if (OnMainScreen(state))
    ShowOrRemoveMenu(state);
}

void FilterLabels(EditorState& state) {
  if (state.objectBox.buttons) {
    for (OverlayObject* object : state.canvas.CanvasOwned()) {
      if (!object->isShape())
        continue;
      OverlayObject* label = object->companion(kLabelSuffix);
      // Labels in the NoEnable state keep their visibility.
      if (label && label->textEnableState != kTextNoEnable)
        label->visible = state.objectBox.fonts;
    }
    // A single change notice covers every label changed in the loop.
    state.canvas.NotifyChanged();
  }
  // Unchecking Fonts disables the text controls whatever Buttons is. Fonts checked with Buttons
  // unchecked changes nothing.
  if (!state.objectBox.fonts) {
    state.window.disableTextControls();
  } else if (state.objectBox.buttons) {
    state.window.enableTextControls();
    ShowShapeProperties(state, state.canvas.selected());
  }
}

}  // namespace pavona
