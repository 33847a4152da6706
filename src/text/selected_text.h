// The selected objects' elements and their labels, as the text operations find them.
#pragma once

#include <pugixml.hpp>
#include <vector>

#include "overlay/overlay_object.h"
#include "session/editor_state.h"

namespace pavona {

struct SelectedText {
  pugi::xml_node element;
  OverlayObject* label = nullptr;
  OverlayObject* shape = nullptr;  // the label's owner
};

// The selected object's label and its element, resolved (and created when missing). Without a
// selected object, or for one without a label, the result is empty.
SelectedText FindSelectedText(EditorState& state);

// The same for every selected object that has a label, in the order of the selection (the
// key object first); the elements are resolved in that order.
std::vector<SelectedText> FindSelectedTexts(EditorState& state);

}  // namespace pavona
