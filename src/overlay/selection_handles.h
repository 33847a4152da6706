// The mark of the selected object in the page area: a frame one view pixel outside its bounds
// and eight square handles outside it, at its corners and the middles of its sides, so that
// the mark never hides a pixel of the object. A handle names the edges its drag moves.
#pragma once

#include <QRect>
#include <array>

namespace pavona {

enum HandleEdge : int { kNoEdge = 0, kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8 };

// Handles are this many view pixels square, whatever the zoom.
inline constexpr int kHandleSize = 7;
// How far the mark reaches beyond the object's bounds, in view pixels.
inline constexpr int kMarkReach = kHandleSize + 1;

struct SelectionHandle {
  int edges;   // HandleEdge flags
  QRect area;  // in view pixels
};

// The frame around objectView (the object's bounds in view pixels).
QRect SelectionFrame(const QRect& objectView);
// The eight handles of the frame: corners first, then the sides' middles.
std::array<SelectionHandle, 8> SelectionHandles(const QRect& objectView);
// The edges of the handle under viewPoint, kNoEdge over none.
int HandleAt(const QRect& objectView, const QPoint& viewPoint);

}  // namespace pavona
