#include "editing/keyboard_nudge.h"

#include <algorithm>

#include "editing/geometry_write.h"
#include "editing/group_move.h"

namespace pavona {

namespace {

int NudgeStep(Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return held == Qt::ControlModifier ? 10 : 1;
}

bool IsArrowKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Moves r by one arrow key within a page of the given size; false for any other key.
bool Nudge(QRect& r, int key, int step, const QSize& page) {
  switch (key) {
    case Qt::Key_Down:
      r.moveTop(r.top() + r.height() + step > page.height() ? page.height() - r.height()
                                                            : r.top() + step);
      return true;
    case Qt::Key_Up:
      r.moveTop(std::max(r.top() - step, 0));
      return true;
    case Qt::Key_Left:
      r.moveLeft(std::max(r.left() - step, 0));
      return true;
    case Qt::Key_Right:
      r.moveLeft(r.left() + r.width() + step > page.width() ? page.width() - r.width()
                                                            : r.left() + step);
      return true;
    default:
      return false;
  }
}

// The page tabs and the Object Box stay disabled while a shape is nudged, and are enabled
// again however the nudge ends.
class NudgeGroupsDisabled {
 public:
  explicit NudgeGroupsDisabled(WindowActions& window) : window_(window) {
    window_.disablePageTabs();
    window_.disableObjectBox();
  }
  ~NudgeGroupsDisabled() {
    window_.enablePageTabs();
    window_.enableObjectBox();
  }
  NudgeGroupsDisabled(const NudgeGroupsDisabled&) = delete;
  NudgeGroupsDisabled& operator=(const NudgeGroupsDisabled&) = delete;

 private:
  WindowActions& window_;
};

}  // namespace

bool NudgeSelection(EditorState& state, int key, Qt::KeyboardModifiers modifiers) {
  OverlayObject* selected = state.canvas.selected();
  if (!selected)
    return true;
  if (state.canvas.selection().size() > 1)
    return NudgeGroup(state, key, modifiers);
  if (selected->locked)
    return IsArrowKey(key);  // taken, and moves nothing
  const int step = NudgeStep(modifiers);
  const QSize page = state.pagePicture.size();
  if (selected->isShape()) {
    NudgeGroupsDisabled disabled(state.window);
    if (!Nudge(selected->bounds, key, step, page))
      return false;
    WriteShapeGeometry(state, *selected);
    return true;
  }
  const bool consumed = Nudge(selected->bounds, key, step, page);
  WriteImageGeometry(state, *selected);
  return consumed;
}

}  // namespace pavona
