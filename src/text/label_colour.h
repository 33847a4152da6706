// The font colour of a label: between the label's QColor and the document's Colour, and the
// per-object Apply of the colour panel.
#pragma once

#include <QColor>

#include "document/value_text.h"
#include "overlay/overlay_object.h"
#include "session/editor_state.h"

namespace pavona {

Colour ToColour(const QColor& colour);

// The colour the label's text shows: its own, or canvasTextColour when it has none.
QColor LabelTextColour(const OverlayObject& label, const QColor& canvasTextColour);

// Writes FONTCOLOR of every selected object's element as the colour text of colour and gives
// its label that colour. Objects without a label are passed over; returns whether the colour
// was applied to any.
bool ApplyLabelColour(EditorState& state, const QColor& colour);

}  // namespace pavona
