// The selected object's element and its label, as the text operations find them.
#pragma once

#include <pugixml.hpp>

#include "overlay/overlay_object.h"
#include "session/editor_state.h"

namespace pavona {

struct SelectedText {
  pugi::xml_node element;
  OverlayObject* label = nullptr;
};

// The selected object's label and its element, resolved (and created when missing). Without a
// selected object, or for one without a label, the result is empty.
SelectedText FindSelectedText(EditorState& state);

}  // namespace pavona
