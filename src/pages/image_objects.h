// The logo and the phone status icons: pictures placed from their elements, whose WIDTH and
// HEIGHT are corrected to the real picture size, telling the user.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

// One OverlayImage named prefix + 0, 1, ... per path, showing folder + files[n]; each becomes
// the selected object as it is created. Does nothing without files. Throws SkinError at a
// path without a file ("List index out of bounds (n)"), a missing picture or a bad value;
// the objects before stay.
void BuildImageObjects(EditorState& state, const QString& prefix,
                       const std::vector<std::string>& paths, const std::vector<std::string>& files,
                       const std::string& folder);

}  // namespace pavona
