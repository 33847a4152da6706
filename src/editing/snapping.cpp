#include "editing/snapping.h"

#include <algorithm>
#include <cmath>

#include "overlay/selection_handles.h"

namespace pavona {

namespace {

// A box's lines along one axis: its near edge, its centre and its far edge (one past its last
// pixel, so that boxes side by side share a line).
void AddLines(std::vector<int>& lines, int start, int length) {
  lines.push_back(start);
  lines.push_back(start + length / 2);
  lines.push_back(start + length);
}

void SortLines(std::vector<int>& lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

void FindLines(EditorState& state, const std::vector<const OverlayObject*>& moving) {
  DragSnap& snap = state.snap;
  if (snap.linesFound)
    return;
  snap.linesFound = true;
  std::vector<int>& across = snap.verticalLines;
  std::vector<int>& down = snap.horizontalLines;
  across.clear();
  down.clear();
  const QSize page = state.pagePicture.size();
  AddLines(across, 0, page.width());
  AddLines(down, 0, page.height());
  for (const OverlayObject* object : state.canvas.StackingOrder()) {
    // A label is placed by its shape, whose lines already count; hidden objects give none.
    if (!object->isShown() || object->isLabel() ||
        std::find(moving.begin(), moving.end(), object) != moving.end())
      continue;
    const QRect r = object->bounds.normalized();
    if (r.isEmpty())
      continue;
    AddLines(across, r.left(), r.width());
    AddLines(down, r.top(), r.height());
  }
  SortLines(across);
  SortLines(down);
}

// The shift that puts one of positions on its nearest line within reach, the smallest such
// shift of them all (the first position's on a tie); 0 when none is within reach.
int NearestShift(const std::vector<int>& lines, const std::vector<int>& positions, double reach) {
  bool found = false;
  int best = 0;
  for (const int position : positions) {
    const auto after = std::lower_bound(lines.begin(), lines.end(), position);
    for (auto line = after == lines.begin() ? after : after - 1;
         line != lines.end() && line <= after; ++line) {
      const int shift = *line - position;
      if (std::abs(shift) <= reach && (!found || std::abs(shift) < std::abs(best))) {
        best = shift;
        found = true;
      }
    }
  }
  return best;
}

void AddGuides(DragSnap& snap, Qt::Orientation orientation, const std::vector<int>& lines,
               const std::vector<int>& positions) {
  for (const int position : positions) {
    const SnapGuide guide{orientation, position};
    if (std::binary_search(lines.begin(), lines.end(), position) &&
        std::find(snap.guides.begin(), snap.guides.end(), guide) == snap.guides.end())
      snap.guides.push_back(guide);
  }
}

// The near edge of an axis, the far one, or both, as a resize by edges moves them.
std::vector<int> MovingEdges(int edges, int nearFlag, int farFlag, int start, int length) {
  std::vector<int> moving;
  if (edges & nearFlag)
    moving.push_back(start);
  if (edges & farFlag)
    moving.push_back(start + length);
  return moving;
}

}  // namespace

void ResetSnap(EditorState& state) {
  const double reach = state.snap.reach;
  state.snap = DragSnap{};
  state.snap.reach = reach;
}

QPoint SnapMove(EditorState& state, const QRect& box,
                const std::vector<const OverlayObject*>& moving) {
  const double reach = state.snap.reach;
  if (reach <= 0)
    return QPoint();
  FindLines(state, moving);
  const QRect r = box.normalized();
  const int dx = NearestShift(state.snap.verticalLines,
                              {r.left(), r.left() + r.width() / 2, r.left() + r.width()}, reach);
  const int dy = NearestShift(state.snap.horizontalLines,
                              {r.top(), r.top() + r.height() / 2, r.top() + r.height()}, reach);
  return QPoint(dx, dy);
}

QPoint SnapEdges(EditorState& state, const QRect& box, int edges, const OverlayObject& moving) {
  const double reach = state.snap.reach;
  if (reach <= 0)
    return QPoint();
  FindLines(state, {&moving});
  const QRect r = box.normalized();
  const int dx =
      NearestShift(state.snap.verticalLines,
                   MovingEdges(edges, kLeftEdge, kRightEdge, r.left(), r.width()), reach);
  const int dy =
      NearestShift(state.snap.horizontalLines,
                   MovingEdges(edges, kTopEdge, kBottomEdge, r.top(), r.height()), reach);
  return QPoint(dx, dy);
}

void MarkMoveGuides(EditorState& state, const QRect& box) {
  DragSnap& snap = state.snap;
  snap.guides.clear();
  if (snap.reach <= 0 || !snap.linesFound)
    return;
  const QRect r = box.normalized();
  AddGuides(snap, Qt::Vertical, snap.verticalLines,
            {r.left(), r.left() + r.width() / 2, r.left() + r.width()});
  AddGuides(snap, Qt::Horizontal, snap.horizontalLines,
            {r.top(), r.top() + r.height() / 2, r.top() + r.height()});
}

void MarkEdgeGuides(EditorState& state, const QRect& box, int edges) {
  DragSnap& snap = state.snap;
  snap.guides.clear();
  if (snap.reach <= 0 || !snap.linesFound)
    return;
  const QRect r = box.normalized();
  AddGuides(snap, Qt::Vertical, snap.verticalLines,
            MovingEdges(edges, kLeftEdge, kRightEdge, r.left(), r.width()));
  AddGuides(snap, Qt::Horizontal, snap.horizontalLines,
            MovingEdges(edges, kTopEdge, kBottomEdge, r.top(), r.height()));
}

}  // namespace pavona
