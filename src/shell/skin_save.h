// Writing the working document back to disk, and the window caption that names the file.
#pragma once

#include <QString>
#include <string>

#include "session/editor_state.h"

namespace pavona {

// The start-up caption, " - " and the file the opened document was last read from.
QString WindowCaption(const EditorState& state);

// Writes the working document over SkinFileName and reads the file anew as the opened
// document; the undo history marks this point as saved. The write is atomic: on failure SkinError
// is thrown and the file on disk, the opened document and SkinFileName stay as they were.
void SaveSkin(EditorState& state);

// As SaveSkin to fileName, which then becomes SkinFileName. The folders stay: pictures are
// still taken from the skin that was opened.
void SaveSkinAs(EditorState& state, const std::string& fileName);

}  // namespace pavona
