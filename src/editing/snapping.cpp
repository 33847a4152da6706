#include "editing/snapping.h"

#include <algorithm>
#include <cmath>

#include "overlay/selection_handles.h"

namespace pavona {

namespace {

// A box's lines along one axis: its near edge, its centre and its far edge (one past its last
// pixel, so that boxes side by side share a line).
std::vector<int> BoxLines(int start, int length) {
  return {start, start + length / 2, start + length};
}

void AddLines(std::vector<int>& lines, int start, int length) {
  const std::vector<int> box = BoxLines(start, length);
  lines.insert(lines.end(), box.begin(), box.end());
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

// Where a dragged box stands along each axis: the positions that snap and show guides.
struct BoxPositions {
  std::vector<int> across;  // x
  std::vector<int> down;    // y
};

// A moved box: its edges and centres.
BoxPositions MovedBox(const QRect& box) {
  const QRect r = box.normalized();
  return {BoxLines(r.left(), r.width()), BoxLines(r.top(), r.height())};
}

// A resized box: only the edges the resize moves.
BoxPositions ResizedBox(const QRect& box, int edges) {
  const QRect r = box.normalized();
  return {MovingEdges(edges, kLeftEdge, kRightEdge, r.left(), r.width()),
          MovingEdges(edges, kTopEdge, kBottomEdge, r.top(), r.height())};
}

QPoint Snap(EditorState& state, const BoxPositions& box,
            const std::vector<const OverlayObject*>& moving) {
  const double reach = state.snap.reach;
  if (reach <= 0)
    return QPoint();
  FindLines(state, moving);
  return QPoint(NearestShift(state.snap.verticalLines, box.across, reach),
                NearestShift(state.snap.horizontalLines, box.down, reach));
}

void MarkGuides(EditorState& state, const BoxPositions& box) {
  DragSnap& snap = state.snap;
  snap.guides.clear();
  if (snap.reach <= 0 || !snap.linesFound)
    return;
  AddGuides(snap, Qt::Vertical, snap.verticalLines, box.across);
  AddGuides(snap, Qt::Horizontal, snap.horizontalLines, box.down);
}

}  // namespace

void ResetSnap(EditorState& state) {
  const double reach = state.snap.reach;
  state.snap = DragSnap{};
  state.snap.reach = reach;
}

QPoint SnapMove(EditorState& state, const QRect& box,
                const std::vector<const OverlayObject*>& moving) {
  return Snap(state, MovedBox(box), moving);
}

QPoint SnapEdges(EditorState& state, const QRect& box, int edges, const OverlayObject& moving) {
  return Snap(state, ResizedBox(box, edges), {&moving});
}

void MarkMoveGuides(EditorState& state, const QRect& box) {
  MarkGuides(state, MovedBox(box));
}

void MarkEdgeGuides(EditorState& state, const QRect& box, int edges) {
  MarkGuides(state, ResizedBox(box, edges));
}

}  // namespace pavona
