// Filling the "Object Properties" group from the selected object. Showing is not an edit: the
// fields take the object's values without running their handlers, so nothing is written.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// For a shape (or nullptr, which empties the position fields): caption, bounds, label
// offsets, the label's text settings while the Fonts box is checked, and the label placed
// again by its alignment and offsets. A menu button's Left and Top are shown relative to the
// menu origin. Throws SkinError from the handlers it runs.
void ShowShapeProperties(EditorState& state, OverlayObject* shape);

// For an image (or nullptr): caption, bounds and the offsets the builders left; the text
// controls are disabled.
void ShowImageProperties(EditorState& state, OverlayObject* image);

// Nothing is selected: the caption says so, the fields are emptied and the text controls
// disabled.
void ShowNoSelection(EditorState& state);

// Labels are sized in pixels for a 96 DPI screen; the size field shows points.
int FontPoints(const QFont& font);

// The colour as the colour field writes it.
QString ColourFieldText(const QColor& colour);

// The menu origin a menu button keeps in its MenuOffsetRecord, as a strict integer pair; 0, 0
// for a shape without one.
QPoint MenuOrigin(const OverlayObject& shape);

}  // namespace pavona
