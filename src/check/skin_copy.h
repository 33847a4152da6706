// A skin opened for a check or a render: a working document of its own, read from bytes, with
// the folders and page lists an open gives, and every page it offers with a name of its own.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

// One page the skin offers.
struct SkinPage {
  QString key;              // the editor's key, "Screen_9"
  std::string name;         // unique in the skin: "SCREENS_RADIO", "SCREENS_MEDIA-mediaart_off"
  std::string elementPath;  // "SCREENS_RADIO"
  std::string record;       // "SCREENS_RADIO,radio_off.png"
  std::string pictureFile;  // the full path of its picture
};

// Fills state as an open of fileName would, with bytes as its working document, and every
// object kind of the Object Box on. Throws SkinError when bytes do not parse.
void OpenSkinCopy(EditorState& state, const std::string& fileName, std::string bytes);

// Every page state's skin offers, screens first, in catalog order. A page takes its element
// path as its name; pages that share an element add their picture's name to it.
std::vector<SkinPage> SkinPages(const EditorState& state);

// Shows page in state as the window does, without a window: its picture (already read), its
// objects, the check of its size against the document and the mixer copies. What it asks and
// says goes to state's prompts. Throws SkinError where the window would show a message.
void ShowSkinPage(EditorState& state, const SkinPage& page, const QImage& picture);

}  // namespace pavona
