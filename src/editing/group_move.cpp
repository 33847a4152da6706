#include "editing/group_move.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "editing/geometry_write.h"
#include "editing/multi_selection.h"
#include "editing/snapping.h"

namespace pavona {

namespace {

// The area an object is kept within: shapes the page picture, images the canvas.
QRect AreaOf(const EditorState& state, const OverlayObject& object) {
  if (object.isImage())
    return QRect(0, 0, kCanvasWidth, kCanvasHeight);
  return QRect(QPoint(0, 0), state.pagePicture.size());
}

// The travel along one axis that keeps [start, start + length) within [0, extent); an object
// already outside may stay where it is but not go further out.
std::pair<int, int> AllowedTravel(int start, int length, int extent) {
  return {std::min(0, -start), std::max(0, extent - (start + length))};
}

// The travel, limited so that no object of the group leaves its area.
QPoint LimitTravel(const EditorState& state,
                   const std::vector<std::pair<OverlayObject*, QPoint>>& group,
                   const QPoint& travel) {
  int left = 0, right = 0, up = 0, down = 0;  // the limits hold 0 within them
  if (!group.empty()) {
    left = up = std::numeric_limits<int>::min();
    right = down = std::numeric_limits<int>::max();
  }
  for (const auto& [object, start] : group) {
    const QRect area = AreaOf(state, *object);
    const QSize size = object->bounds.normalized().size();
    const auto across = AllowedTravel(start.x(), size.width(), area.width());
    const auto vertical = AllowedTravel(start.y(), size.height(), area.height());
    left = std::max(left, across.first);
    right = std::min(right, across.second);
    up = std::max(up, vertical.first);
    down = std::min(down, vertical.second);
  }
  return QPoint(std::clamp(travel.x(), left, right), std::clamp(travel.y(), up, down));
}

// Moves each object to its start plus the travel (limited), writes each, and shows the key
// object in the panel again.
void MoveGroup(EditorState& state, const std::vector<std::pair<OverlayObject*, QPoint>>& group,
               const QPoint& travel) {
  const QPoint limited = LimitTravel(state, group, travel);
  for (const auto& [object, start] : group) {
    object->bounds.moveTopLeft(start + limited);
    WriteObjectGeometry(state, *object);
  }
  ShowKeyObject(state);
}

}  // namespace

QString GroupMoveStep(const EditorState& state) {
  return QStringLiteral("Move %1 Objects").arg(state.canvas.selection().size());
}

bool StartGroupDrag(EditorState& state, OverlayObject& pressed, const QPoint& pointer) {
  OverlayObject* target = pressed.isLabel() ? pressed.owner() : &pressed;
  const std::vector<OverlayObject*>& selection = state.canvas.selection();
  if (selection.size() < 2 || !state.canvas.isSelected(target))
    return false;
  UndoHistory& history = state.history;
  while (history.InAction())  // a press whose release never came
    history.EndAction();
  history.BeginAction(GroupMoveStep(state));
  state.window.focusPageTabs();
  state.groupDragStart.clear();
  // Locked objects stay where they are; the others move.
  for (const OverlayObject* object : selection)
    if (!object->locked)
      state.groupDragStart.push_back(
          {object->id(), object->bounds.topLeft(), object->bounds.size()});
  state.dragActive = true;
  ResetSnap(state);
  state.grabPoint = pointer;
  return true;
}

void DragGroup(EditorState& state, const QPoint& pointer) {
  if (!state.dragActive)
    return;
  state.window.setPointer(PointerShape::Move);
  std::vector<std::pair<OverlayObject*, QPoint>> group;
  std::vector<const OverlayObject*> moving;
  QRect box;  // where the pointer's travel takes the group
  const QPoint travel = pointer - state.grabPoint;
  for (const GroupDragStart& start : state.groupDragStart) {
    if (OverlayObject* object = state.canvas.FindById(start.id)) {
      group.emplace_back(object, start.topLeft);
      moving.push_back(object);
      box |= QRect(start.topLeft + travel, object->bounds.normalized().size());
    }
  }
  MoveGroup(state, group, travel + SnapMove(state, box, moving));
  QRect moved;
  for (const OverlayObject* object : moving)
    moved |= object->bounds.normalized();
  MarkMoveGuides(state, moved);
}

bool NudgeGroup(EditorState& state, int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int step = held == Qt::ControlModifier ? 10 : 1;
  QPoint travel;
  switch (key) {
    case Qt::Key_Left:
      travel = QPoint(-step, 0);
      break;
    case Qt::Key_Right:
      travel = QPoint(step, 0);
      break;
    case Qt::Key_Up:
      travel = QPoint(0, -step);
      break;
    case Qt::Key_Down:
      travel = QPoint(0, step);
      break;
    default:
      return false;
  }
  std::vector<std::pair<OverlayObject*, QPoint>> group;
  for (OverlayObject* object : state.canvas.selection())
    if (!object->locked)
      group.emplace_back(object, object->bounds.topLeft());
  MoveGroup(state, group, travel);
  return true;
}

}  // namespace pavona
