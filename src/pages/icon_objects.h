// The icons of a page's elements (ICONX, ICONY), drawn from the skin's icons folder.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "overlay/page_entries.h"
#include "session/editor_state.h"

namespace pavona {

// One OverlayImage prefix + 1, 2, ... per entry of paths with a non-empty ICONX, paired with
// the icon files by order: the n-th icon shows folder + files[n - 1]. ICONWIDTH and
// ICONHEIGHT that differ from the picture are corrected in the document, with a message.
// Leaves the selected object alone. Throws SkinError for an icon without a file ("List index
// out of bounds (n)"), a missing picture or a bad value; the icons before stay.
void BuildIconObjects(EditorState& state, const QString& prefix,
                      const std::vector<std::string>& paths, const std::vector<std::string>& files,
                      const std::string& folder);
// The same over a page build's shared entries.
void BuildIconObjects(EditorState& state, const QString& prefix, PageEntries& entries,
                      const std::vector<std::string>& files, const std::string& folder);

}  // namespace pavona
