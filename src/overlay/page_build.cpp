/*
 * Empties the canvas and both path lists of state; the page and tab paths go unread.
 */
#include "overlay/page_build.h"

namespace pavona {

void BuildPageObjects(EditorState& state, const std::string& /*pagePath*/,
                      const std::vector<std::string>& /*tabPaths*/) {
  state.canvas.Clear();
  state.objectPathList.clear();
  state.pictureBoxPathList.clear();
}

}  // namespace pavona
