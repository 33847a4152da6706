#include "editing/dragging.h"

#include <algorithm>

#include "document/value_text.h"
#include "editing/geometry_write.h"
#include "editing/selection.h"
#include "editing/snapping.h"
#include "overlay/object_names.h"
#include "overlay/selection_handles.h"
#include "pages/menu_objects.h"
#include "session/step_texts.h"

namespace pavona {

namespace {

// Shift-resizes keep a side unchanged unless the pointer is more than this far inside.
constexpr int kMinimumResize = 20;

int StrictInteger(const QString& text) {
  return StrToIntStrict(text.toStdString());
}

// A label drags its shape.
OverlayObject* DraggedShape(OverlayObject& dragged) {
  OverlayObject* shape = dragged.isLabel() ? dragged.owner() : &dragged;
  return shape && shape->isShape() ? shape : nullptr;
}

void ResizeShape(EditorState& state, OverlayObject& shape, const QPoint& canvasPointer) {
  state.window.setPointer(PointerShape::Resize);
  const QPoint q = canvasPointer - shape.bounds.topLeft();
  const int edges =
      (q.x() > kMinimumResize ? kRightEdge : 0) | (q.y() > kMinimumResize ? kBottomEdge : 0);
  QRect& r = shape.bounds;
  if (edges & kRightEdge)
    r.setWidth(q.x());
  if (edges & kBottomEdge)
    r.setHeight(q.y());
  // The edges that follow the pointer snap, as long as the side stays long enough.
  const QPoint snap = SnapEdges(state, r, edges, shape);
  if (r.width() + snap.x() > kMinimumResize)
    r.setWidth(r.width() + snap.x());
  if (r.height() + snap.y() > kMinimumResize)
    r.setHeight(r.height() + snap.y());
  MarkEdgeGuides(state, r, edges);
}

// A step taken in either direction moves the grab point to the pointer; a shape held at an
// edge keeps counting the travel from the older grab point.
void MoveShape(EditorState& state, OverlayObject& shape, const QPoint& pointer) {
  const int dx = pointer.x() - state.grabPoint.x();
  const int dy = pointer.y() - state.grabPoint.y();
  const OverlayObject* offset = shape.companion(kOffsetSuffix);
  QRect& r = shape.bounds;
  const int pageHeight = state.pagePicture.height();
  const int pageWidth = state.pagePicture.width();

  const int top = r.top() + dy;
  if (top <= 0) {
    r.moveTop(0);
  } else if (top + r.height() > pageHeight) {
    r.moveTop(pageHeight - r.height());
  } else {
    r.moveTop(top);
    state.grabPoint = pointer;
    if (offset)
      state.currentYOffset = StrictInteger(offset->recordY);
  }

  const int left = r.left() + dx;
  if (left <= 0) {
    r.moveLeft(0);
  } else if (left + r.width() > pageWidth) {
    r.moveLeft(pageWidth - r.width());
  } else {
    r.moveLeft(left);
    state.grabPoint = pointer;
    if (offset)
      state.currentXOffset = StrictInteger(offset->text());
  }
}

// Puts the rectangle back within area when a snap took it past an edge.
void KeepWithin(QRect& r, const QRect& area) {
  r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
  r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
}

// Moves the object as move does from where it would be without snapping, then snaps it
// within area.
template <typename Move>
void MoveSnapping(EditorState& state, OverlayObject& object, const QRect& area, Move move) {
  DragSnap& snap = state.snap;
  if (snap.unsnapped)
    object.bounds.moveTopLeft(snap.unsnapped->topLeft());
  move();
  snap.unsnapped = object.bounds;
  const QPoint shift = SnapMove(state, object.bounds, {&object});
  if (!shift.isNull()) {
    object.bounds.translate(shift);
    KeepWithin(object.bounds, area);
  }
  MarkMoveGuides(state, object.bounds);
}

void MoveBy(OverlayObject* object, int left, int top) {
  if (object)
    object->bounds.moveTo(left, top);
}

void StopDragging(EditorState& state) {
  state.groupDragStart.clear();
  ResetSnap(state);
  if (!state.dragActive)
    return;
  state.window.setPointer(PointerShape::Normal);
  state.dragActive = false;
}

// Ends the drag's undo step, which the press began, however the release ends.
class DragStepEnd {
 public:
  explicit DragStepEnd(UndoHistory& history) : history_(history) {}
  ~DragStepEnd() {
    if (history_.InAction())
      history_.EndAction();
  }
  DragStepEnd(const DragStepEnd&) = delete;
  DragStepEnd& operator=(const DragStepEnd&) = delete;

 private:
  UndoHistory& history_;
};

}  // namespace

void DragShape(EditorState& state, OverlayObject& dragged, const PointerAt& pointer, bool shift) {
  if (shift)
    state.history.RenameAction(ObjectStep(state, QStringLiteral("Resize")));
  if (!state.dragActive)
    return;
  OverlayObject* shape = DraggedShape(dragged);
  if (!shape || shape->locked)
    return;
  if (shift)
    ResizeShape(state, *shape, pointer.canvas);
  else
    MoveSnapping(state, *shape, QRect(QPoint(0, 0), state.pagePicture.size()),
                 [&] { MoveShape(state, *shape, pointer.screen); });
  WriteShapeGeometry(state, *shape);
}

void DragImage(EditorState& state, OverlayObject& dragged, const PointerAt& pointer, bool shift) {
  if (!state.dragActive || dragged.locked)
    return;
  QRect& r = dragged.bounds;
  if (shift) {
    // An image keeps its picture's size: the fields get back the texts they hold.
    state.window.setPointer(PointerShape::Resize);
    const QPoint q = pointer.canvas - r.topLeft();
    if (q.x() > kMinimumResize)
      state.panel.width.Set(QString::number(r.width()));
    if (q.y() > kMinimumResize)
      state.panel.height.Set(QString::number(r.height()));
    return;
  }
  state.window.setPointer(PointerShape::Move);
  MoveSnapping(state, dragged, QRect(0, 0, kCanvasWidth, kCanvasHeight), [&] {
    const int dx = pointer.screen.x() - state.grabPoint.x();
    const int dy = pointer.screen.y() - state.grabPoint.y();
    const int left = r.left() + dx;
    r.moveLeft(left <= 0 ? 0 : left);
    if (r.left() + r.width() > kCanvasWidth)
      r.moveLeft(kCanvasWidth - r.width());
    const int top = r.top() + dy;
    r.moveTop(top <= 0 ? 0 : top);
    if (r.top() + r.height() > kCanvasHeight)
      r.moveTop(kCanvasHeight - r.height());
    state.grabPoint = pointer.screen;
  });
  state.panel.left.Set(QString::number(r.left()));
  state.panel.top.Set(QString::number(r.top()));
  WriteImageGeometry(state, dragged);
}

void DragChannel(EditorState& state, OverlayObject& dragged, const PointerAt& pointer) {
  if (!state.dragActive)
    return;
  OverlayObject* shape = dragged.isLabel() ? dragged.owner() : &dragged;
  if (shape && shape->isShape() && !shape->locked) {
    // The grab point stays where the press was: the travel is the total since then.
    const int dx = pointer.screen.x() - state.grabPoint.x();
    const int dy = pointer.screen.y() - state.grabPoint.y();
    const ChannelDragStart& start = state.channelDragStart;
    MoveBy(shape, start.left + dx, start.top + dy);
    MoveBy(shape->companion(kLabelSuffix), start.labelLeft + dx, start.labelTop + dy);
    const QString copyName = shape->name + kCopySuffix;
    for (OverlayObject* copy : state.canvas.CanvasOwned()) {
      if (!copy->name.contains(copyName))
        continue;
      // Copies are numbered from 1 in the order the press recorded them.
      const std::size_t n = static_cast<std::size_t>(CopyNumber(copy->name));
      if (n < 1 || n > start.copyLefts.size())
        continue;
      MoveBy(copy, start.copyLefts[n - 1] + dx, start.copyTops[n - 1] + dy);
      MoveBy(copy->companion(kLabelSuffix), start.copyLabelLefts[n - 1] + dx,
             start.copyLabelTops[n - 1] + dy);
    }
  }
  if (OverlayObject* selected = state.canvas.selected(); selected && selected->isShape())
    WriteShapeGeometry(state, *selected);
}

void DragChannelSpacing(EditorState& state, OverlayObject& dragged, const PointerAt& pointer) {
  const OverlayObject* copy = DraggedShape(dragged);
  if (!state.dragActive || !copy || copy->locked)
    return;
  // Vertical travel is ignored, and the grab point stays at the press.
  const int spacing = state.mixerSpacing + (pointer.screen.x() - state.grabPoint.x());
  state.panel.mixerSpacing.Set(QString::number(spacing));
  for (OverlayObject* copy : state.canvas.CanvasOwned()) {
    if (!copy->name.contains(kCopySuffix))
      continue;
    const OverlayObject* shape = state.canvas.FindCanvasOwned(CopiedShapeName(copy->name));
    if (!shape)
      continue;
    const int n = CopyNumber(copy->name);
    copy->bounds.moveLeft(n * spacing + shape->bounds.left());
    OverlayObject* copyLabel = copy->companion(kLabelSuffix);
    const OverlayObject* shapeLabel = shape->companion(kLabelSuffix);
    if (copyLabel && shapeLabel)
      copyLabel->bounds.moveLeft(n * spacing + shapeLabel->bounds.left());
  }
}

void EndDrag(EditorState& state) {
  const DragStepEnd stepEnd(state.history);
  StopDragging(state);
}

void EndMenuDrag(EditorState& state) {
  const DragStepEnd stepEnd(state.history);
  StopDragging(state);
  UpdateMenuObjects(state);
}

}  // namespace pavona
