// Opening a skin.xml into the editor state.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "shell/editor_state.h"
#include "shell/thumbnail_pictures.h"

namespace pavona {

// What the window needs from an open to show the new skin.
struct OpenedSkin {
  StripPictures thumbnails;
  QString firstPageKey;  // "Screen_0"; "Dialog_0" when the skin offers no screen; empty: no page
  QImage firstPagePicture;
};

// The full name of the chosen file, its letter case taken from the disk when it exists.
std::string SkinFileFullName(const std::string& chosen);

// Loads the skin file and every picture the strips and the first page show, then replaces the
// document, SkinFileName, the folders and the page lists, and starts again from the "off"
// pictures, with an empty undo history. All or nothing: throws SkinError and leaves the state untouched when the file
// cannot be read or parsed or a picture cannot be loaded.
OpenedSkin OpenSkin(EditorState& state, const std::string& chosenFile);

}  // namespace pavona
