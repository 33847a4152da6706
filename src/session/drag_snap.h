// What a drag snaps to: the lines of the other objects' and the page's edges and centres, and
// the guides shown while an edge or centre of the dragged objects lies on one.
#pragma once

#include <QRect>
#include <Qt>
#include <optional>
#include <vector>

namespace pavona {

// A line across the page that a dragged edge or centre lies on: vertical at x = position, or
// horizontal at y = position (page pixels).
struct SnapGuide {
  Qt::Orientation orientation = Qt::Vertical;
  int position = 0;
  bool operator==(const SnapGuide& other) const {
    return orientation == other.orientation && position == other.position;
  }
};

struct DragSnap {
  // How near, in page pixels, an edge or centre must come to a line to snap to it; 0: the
  // drag step does not snap (snapping is off, or Alt is held).
  double reach = 0;
  // The lines, sorted, found at the drag's first step: the objects that do not move and the
  // page's edges and centre.
  bool linesFound = false;
  std::vector<int> verticalLines;    // x of left edges, centres and right edges
  std::vector<int> horizontalLines;  // y of top edges, centres and bottom edges
  // Where the one dragged object would be without snapping: each step moves on from there, so
  // a snap neither sticks nor drifts from the pointer.
  std::optional<QRect> unsnapped;
  // The guides that hold after the last step.
  std::vector<SnapGuide> guides;
};

}  // namespace pavona
