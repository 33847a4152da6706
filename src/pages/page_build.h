// Turning the page shown into overlay objects.
#pragma once

#include <string>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

// Clears the canvas, collects the page's element paths into the state's path lists and runs
// the builders of every object kind the Object Box allows. Throws SkinError at the first
// failing value; what was built before stays on the canvas.
void BuildPageObjects(EditorState& state, const std::string& pagePath,
                      const std::vector<std::string>& tabPaths);

}  // namespace pavona
