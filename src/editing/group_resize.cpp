/*
 * Resizes every shape of a group drag by the size change that a Shift-resize of the pressed shape
 * alone would make. Each shape's change is measured from the size recorded in groupDragStart when
 * the drag began. StartGroupDrag must have filled that list and set dragActive first. Locked
 * objects are never added to the list, so they keep their sizes.
 */
#include "editing/group_resize.h"

#include "editing/geometry_write.h"
#include "editing/multi_selection.h"

namespace pavona {

namespace {

// A Shift-resize leaves a side unchanged unless it stays longer than this.
constexpr int kMinimumResize = 20;

// This is a linear search by id. It returns nullptr for an object that was not recorded at the
// drag's start, such as a locked one.
const GroupDragStart* StartOf(const EditorState& state, const OverlayObject& object) {
  for (const GroupDragStart& start : state.groupDragStart)
    if (start.id == object.id())
      return &start;
  return nullptr;
}

}  // namespace

QString GroupResizeStep(const EditorState& state) {
  return QStringLiteral("Resize %1 Objects").arg(state.groupDragStart.size());
}

void ResizeGroup(EditorState& state, OverlayObject& pressed, const QPoint& canvasPointer) {
  // The step is renamed before the checks below, so a call that returns early still renames it.
  state.history.RenameAction(GroupResizeStep(state));
  OverlayObject* target = pressed.isLabel() ? pressed.owner() : &pressed;
  const GroupDragStart* pressedStart = target ? StartOf(state, *target) : nullptr;
  if (!state.dragActive || !pressedStart)
    return;
  state.window.setPointer(PointerShape::Resize);
  // The change a Shift-resize of the pressed object alone would make to its size.
  const QPoint reach = canvasPointer - target->bounds.topLeft();
  // For example, if the pressed shape started at 100×40 with its top-left at (10, 10) and the
  // pointer is at (130, 60), then reach is (120, 50) and change is (20, 10). A shape that started
  // at 30×15 becomes 50×25.
  const QSize change(reach.x() - pressedStart->size.width(),
                     reach.y() - pressedStart->size.height());
  for (const GroupDragStart& start : state.groupDragStart) {
    OverlayObject* object = state.canvas.FindById(start.id);
    if (!object || !object->isShape())
      continue;
    const QSize size = start.size + change;
    if (size.width() > kMinimumResize)
      object->bounds.setWidth(size.width());
    if (size.height() > kMinimumResize)
      object->bounds.setHeight(size.height());
    WriteShapeGeometry(state, *object);
  }
  ShowKeyObject(state);
}

}  // namespace pavona
