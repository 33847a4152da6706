// Resizing the selected shape by a handle of its selection mark: the edges the handle names
// follow the pointer's travel in page pixels, and each step is written as a Shift-resize's is.
#pragma once

#include <QPoint>
#include <QRect>

#include "session/editor_state.h"

namespace pavona {

// Where a handle drag started.
struct HandleDrag {
  int edges = 0;  // HandleEdge flags
  QRect startBounds;
  QPoint grabPoint;  // page pixels
};

// Begins the drag's undo step ("Resize VOLUME"), which EndDrag ends; a step a lost release
// left open ends first.
HandleDrag PressHandle(EditorState& state, OverlayObject& shape, int edges,
                       const QPoint& pagePointer);
// Moves the drag's edges by the pointer's travel since the press. A side never shrinks below
// 21 pixels (a smaller shape keeps its size on that side), and the far edge stays put: a left
// or top edge stops where the size would fall below that. Writes the shape's geometry.
// Throws SkinError from the write.
void DragHandle(EditorState& state, OverlayObject& shape, const HandleDrag& drag,
                const QPoint& pagePointer);

}  // namespace pavona
