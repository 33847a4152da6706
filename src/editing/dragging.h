// Dragging with the mouse: the move handlers of each kind of object and the release. Every
// step writes the object's new geometry into the document at once.
#pragma once

#include <QPoint>

#include "session/editor_state.h"

namespace pavona {

// Where the pointer is: on the screen (drags measure travel there) and on the canvas (resizes
// measure from the object's corner there).
struct PointerAt {
  QPoint screen;
  QPoint canvas;
};

// Moves the shape (or a label's shape) within the page picture, or with Shift resizes it to
// the pointer where the pointer is more than 20 pixels inside it.
void ControlMouseMoveShape(EditorState& state, OverlayObject& dragged, const PointerAt& pointer,
                           bool shift);
// Moves an image within the canvas; a resize is asked for and refused.
void ControlMouseMoveImage(EditorState& state, OverlayObject& dragged, const PointerAt& pointer,
                           bool shift);
// Moves a channel shape, its label and its copies by the pointer's total travel.
void ControlMouseMoveMixerLocation(EditorState& state, OverlayObject& dragged,
                                   const PointerAt& pointer);
// Spaces every copy of the page by the recorded spacing plus the horizontal travel, and sets
// the MixerSpace field (which writes MIXERSPACE).
void ControlMouseMoveMixerShape(EditorState& state, OverlayObject& dragged,
                                const PointerAt& pointer);
// Ends the drag.
void ControlMouseUp(EditorState& state);

}  // namespace pavona
