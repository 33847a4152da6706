#include "editing/handle_resize.h"

#include <algorithm>

#include "editing/geometry_write.h"
#include "editing/snapping.h"
#include "overlay/selection_handles.h"
#include "session/step_texts.h"

namespace pavona {

namespace {

// The smallest side a handle leaves, as a Shift-resize does.
constexpr int kSmallestSide = 21;

// The new start and length of one side: moving the near edge keeps the far one.
void MoveEdges(int edges, int nearEdge, int farEdge, int travel, int start, int length,
               int& newStart, int& newLength) {
  const int smallest = std::min(length, kSmallestSide);
  newStart = start;
  newLength = length;
  if (edges & farEdge)
    newLength = std::max(smallest, length + travel);
  if (edges & nearEdge) {
    newLength = std::max(smallest, length - travel);
    newStart = start + length - newLength;
  }
}

QRect ResizedBounds(const HandleDrag& drag, const QPoint& travel) {
  const QRect& start = drag.startBounds;
  int left = 0;
  int width = 0;
  int top = 0;
  int height = 0;
  MoveEdges(drag.edges, kLeftEdge, kRightEdge, travel.x(), start.left(), start.width(), left,
            width);
  MoveEdges(drag.edges, kTopEdge, kBottomEdge, travel.y(), start.top(), start.height(), top,
            height);
  return QRect(left, top, width, height);
}

}  // namespace

HandleDrag PressHandle(EditorState& state, OverlayObject& shape, int edges,
                       const QPoint& pagePointer) {
  UndoHistory& history = state.history;
  while (history.InAction())  // a press whose release never came
    history.EndAction();
  history.BeginAction(ObjectStep(state, QStringLiteral("Resize")));
  state.dragActive = true;
  ResetSnap(state);
  state.window.setPointer(PointerShape::Resize);
  return HandleDrag{edges, shape.bounds, pagePointer};
}

void DragHandle(EditorState& state, OverlayObject& shape, const HandleDrag& drag,
                const QPoint& pagePointer) {
  if (!state.dragActive || shape.locked)
    return;
  const QPoint travel = pagePointer - drag.grabPoint;
  // The moving edges snap where the pointer would take them.
  const QRect unsnapped = ResizedBounds(drag, travel);
  const QRect bounds = ResizedBounds(drag, travel + SnapEdges(state, unsnapped, drag.edges, shape));
  MarkEdgeGuides(state, bounds, drag.edges);
  if (bounds == shape.bounds)
    return;
  shape.bounds = bounds;
  WriteShapeGeometry(state, shape);
}

}  // namespace pavona
