#include "overlay/selection_handles.h"

namespace pavona {

QRect SelectionFrame(const QRect& objectView) {
  return objectView.adjusted(-1, -1, 0, 0);
}

std::array<SelectionHandle, 8> SelectionHandles(const QRect& objectView) {
  // A frame drawn with a one-pixel pen covers its rectangle's far edges one pixel further.
  const QRect f = SelectionFrame(objectView);
  const int left = f.left();
  const int top = f.top();
  const int right = f.left() + f.width();
  const int bottom = f.top() + f.height();
  // Handles sit outside the frame, touching it, so they never hide a pixel of the object.
  const int before = kHandleSize - 1;
  const int middleX = left + f.width() / 2 - kHandleSize / 2;
  const int middleY = top + f.height() / 2 - kHandleSize / 2;
  const auto at = [](int x, int y) { return QRect(x, y, kHandleSize, kHandleSize); };
  return {{{kLeftEdge | kTopEdge, at(left - before, top - before)},
           {kRightEdge | kTopEdge, at(right, top - before)},
           {kRightEdge | kBottomEdge, at(right, bottom)},
           {kLeftEdge | kBottomEdge, at(left - before, bottom)},
           {kTopEdge, at(middleX, top - before)},
           {kRightEdge, at(right, middleY)},
           {kBottomEdge, at(middleX, bottom)},
           {kLeftEdge, at(left - before, middleY)}}};
}

int HandleAt(const QRect& objectView, const QPoint& viewPoint) {
  for (const SelectionHandle& handle : SelectionHandles(objectView))
    if (handle.area.contains(viewPoint))
      return handle.edges;
  return kNoEdge;
}

}  // namespace pavona
