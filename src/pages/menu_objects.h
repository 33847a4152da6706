// The main menu of the main screen: its picture "MENU_0" at the menu origin (X, Y of
// SCREENS_MAIN_MENU) and its buttons "MENU_" n, which the skin places relative to that origin.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "overlay/page_entries.h"
#include "session/editor_state.h"

namespace pavona {

// Where the menu picture file lies: the skin's "Screens" folder (letter case is matched when
// the file is looked up).
std::string MenuPicturePath(const EditorState& state, const std::string& file);

// Builds the picture and, while the Menu box is checked, a shape with label and records for
// each of the entries after paths[0] (the button container), as many as the container has
// child nodes. Each button becomes the selected object as it is created. Throws SkinError at
// the first bad value or a missing picture; what was built before stays.
void BuildMenuObjects(EditorState& state, const QString& prefix,
                      const std::vector<std::string>& paths);
// The same over a page build's shared entries, with the sample texts' time read once for the
// whole build.
void BuildMenuObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                      const QDateTime& now);

// The release handler of the menu picture: removes every menu object and builds them again
// from the document, so the buttons follow a moved picture. The canvas does not touch the
// released picture after its handler returns, so calling this from that handler is safe; the
// caller restores the pointer shape.
void UpdateMenuObjects(EditorState& state);

// The main-screen step of a page build, also what the Menu box does when clicked: on
// "Screen_0" build the menu when the box is checked, remove it otherwise.
void ShowOrRemoveMenu(EditorState& state);
// The same within a page build, whose entries are the ObjectPathList's.
void ShowOrRemoveMenu(EditorState& state, PageEntries& entries, const QDateTime& now);

}  // namespace pavona
