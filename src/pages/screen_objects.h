// The ButtonShapes of a screen or dialog, each with its label and records.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "overlay/page_entries.h"
#include "session/editor_state.h"

namespace pavona {

// One shape per positioned entry of paths that the page variant shown keeps: "Screen_" 1, 2,
// ... owned by the canvas, with "_Label", "_OffSet" and, for an element with ALIGN, "_Align".
// An entry under SECONDARY gives the GPS map and list area pair; entries of the main menu are
// left to the menu builder. Each shape becomes the selected object as it is created. Throws
// SkinError at the first bad value; the entries before keep their objects.
void BuildScreenObjects(EditorState& state, const QString& prefix,
                        const std::vector<std::string>& paths);
// The same over a page build's shared entries, with the sample texts' time read once for the
// whole build.
void BuildScreenObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                        const QDateTime& now);

}  // namespace pavona
