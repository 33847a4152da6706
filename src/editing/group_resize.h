// Resizing several selected objects together: Shift held while dragging one of them.
#pragma once

#include <QPoint>
#include <QString>

#include "session/editor_state.h"

namespace pavona {

// "Resize 6 Objects": the undo step of a drag of the selection once Shift resized it.
QString GroupResizeStep(const EditorState& state);

// The pressed object (a label: its shape) takes the size a Shift-resize of it alone would give
// at canvasPointer (page pixels), and every other dragged shape changes its width and height
// from where the drag began by as much. A side that would come to 20 pixels or less keeps its
// size at that step, as one shape's does; images keep their pictures' sizes. Each shape is
// written through its own geometry write, and the drag's undo step is renamed.
void ResizeGroup(EditorState& state, OverlayObject& pressed, const QPoint& canvasPointer);

}  // namespace pavona
