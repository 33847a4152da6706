// Dragging with the mouse: the move handlers of each kind of object and the release. Every
// step writes the object's new geometry into the document at once; a locked object (a label:
// its shape) is neither moved nor sized.
#pragma once

#include <QPoint>

#include "session/editor_state.h"

namespace pavona {

// Where the pointer is, in page pixels: on the screen (drags measure travel there) and on the
// canvas (resizes measure from the object's corner there).
struct PointerAt {
  QPoint screen;
  QPoint canvas;
};

// Moves the shape (or a label's shape) within the page picture, or with Shift resizes it to
// the pointer where the pointer is more than 20 pixels inside it (and the drag's undo step is
// named a resize).
void DragShape(EditorState& state, OverlayObject& dragged, const PointerAt& pointer, bool shift);
// Moves an image within the canvas; a resize is asked for and refused.
void DragImage(EditorState& state, OverlayObject& dragged, const PointerAt& pointer, bool shift);
// Moves a channel shape, its label and its copies by the pointer's total travel.
void DragChannel(EditorState& state, OverlayObject& dragged, const PointerAt& pointer);
// Spaces every copy of the page by the recorded spacing plus the horizontal travel, and sets
// the MixerSpace field (which writes MIXERSPACE).
void DragChannelSpacing(EditorState& state, OverlayObject& dragged, const PointerAt& pointer);
// Ends the drag and its undo step.
void EndDrag(EditorState& state);
// Ends a drag of the menu picture: the menu's buttons are built again where it was dropped,
// within the drag's undo step, which then ends.
void EndMenuDrag(EditorState& state);

}  // namespace pavona
