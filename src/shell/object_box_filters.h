// The Object Box check boxes: which kinds of overlay objects are on the canvas. Unchecking a
// box takes that kind away (or hides the labels); checking it builds the kind again from the
// document with the path lists of the last page build. The document is never touched by the
// filters themselves.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// Each reads its box from state.objectBox, which already holds the new state. Builders may
// throw SkinError; what was built before stays.
// Buttons rebuilds the screen objects and, on a mixer page, their channel copies.
void FilterButtons(EditorState& state);
void FilterIcons(EditorState& state);
void FilterMenu(EditorState& state);

// While Buttons is checked, shows (Fonts checked) or hides the labels of the canvas-owned
// shapes that are in the Enable or VoidEnable state; NoEnable labels stay hidden. Checked
// with Buttons, it enables the text controls and shows the selected object's properties;
// unchecked, it disables the text controls.
void FilterLabels(EditorState& state);

}  // namespace pavona
