// Template, Export and Import: one page element written to an .xlt file, and a template's
// element put into the working document in place of the element it names. The commands share
// the skin's file dialogs and give them back their file name and folder afterwards.
#pragma once

#include "session/editor_state.h"
#include "session/prompts.h"

namespace pavona {

// Writes the element of the page shown to the file chosen in saveDialog (atomically: a failed
// write keeps an existing file). Changes nothing in the document but what the lookup of the
// page element creates. Throws SkinError.
void ExportTemplate(EditorState& state, FileDialogSettings& saveDialog);

// Reads the template chosen in openDialog and puts its element in the place of the element
// its first line names (created, with its path, when missing). Returns whether the document
// changed; the caller then shows the page again. A template that cannot be read or is not
// valid throws SkinError naming the file and leaves the document exactly as it was.
bool ImportTemplate(EditorState& state, FileDialogSettings& openDialog);

}  // namespace pavona
