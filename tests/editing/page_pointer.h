// Pointer events on the page area at page pixels, and the objects a test can reach with them.
#pragma once

#include <QTest>
#include <string>
#include <vector>

#include "editing/multi_selection.h"
#include "overlay/object_names.h"
#include "shell/shell_fixture.h"

namespace pavona {

// One pointer event over the middle of a page pixel, at the area's zoom and scroll.
inline void Pointer(PageArea* area, QEvent::Type type, const QPoint& page,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at =
      (QPointF(page) + QPointF(0.5, 0.5)) * area->zoom() - QPointF(area->scrollOffset());
  SendLeftButtonEvent(area, type, at, modifiers);
}

inline void Click(PageArea* area, const QPoint& at,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Pointer(area, QEvent::MouseButtonPress, at, modifiers);
  Pointer(area, QEvent::MouseButtonRelease, at, modifiers);
}

// A point where the object (or its own label) is the topmost; (-1, -1) for none.
inline QPoint OnlyOver(const EditorState& state, const OverlayObject* object) {
  const QRect r = object->bounds.adjusted(2, 2, -2, -2);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const OverlayObject* top = state.canvas.TopmostAt(QPoint(x, y));
      if (top && (top == object || top->owner() == object))
        return QPoint(x, y);
    }
  return QPoint(-1, -1);
}

// The selectable shapes of the page with a point of their own, in stacking order.
inline std::vector<OverlayObject*> FreeShapes(const EditorState& state) {
  std::vector<OverlayObject*> shapes;
  for (OverlayObject* object : SelectableObjects(state))
    if (object->kind() == ObjectKind::ButtonShape && OnlyOver(state, object).x() >= 0)
      shapes.push_back(object);
  return shapes;
}

// Selects the objects by clicks, the first alone and the others with Ctrl.
inline void SelectByClicks(PageArea* area, const EditorState& state,
                           const std::vector<OverlayObject*>& objects) {
  for (const OverlayObject* object : objects)
    Click(area, OnlyOver(state, object),
          object == objects.front() ? Qt::NoModifier : Qt::ControlModifier);
}

}  // namespace pavona
