/*
 * Take records each object's id and drawn bounds in stacking order; DamageSince takes a new record
 * and compares it with the constructor's, entry by entry.
 */
#include "editing/canvas_damage.h"

namespace pavona {

std::vector<CanvasSnapshot::Drawn> CanvasSnapshot::Take(const OverlayModel& canvas) {
  std::vector<Drawn> drawn;
  drawn.reserve(canvas.StackingOrder().size());
  for (const OverlayObject* object : canvas.StackingOrder())
    drawn.push_back({object->id(), object->isShown() ? object->bounds.normalized() : QRect()});
  return drawn;
}

CanvasSnapshot::CanvasSnapshot(const OverlayModel& canvas) : drawn_(Take(canvas)) {}

QRegion CanvasSnapshot::DamageSince(const OverlayModel& canvas, const QRect& whole) const {
  const std::vector<Drawn> now = Take(canvas);
  // A different count or order means objects were added, removed or restacked, so the whole canvas
  // is repainted.
  if (now.size() != drawn_.size())
    return QRegion(whole);
  QRegion damage;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i].id != drawn_[i].id)
      return QRegion(whole);
    // Hidden objects have empty bounds, so showing or hiding one adds only its visible rectangle.
    if (now[i].bounds != drawn_[i].bounds)
      damage += QRegion(drawn_[i].bounds) + QRegion(now[i].bounds);
  }
  return damage & whole;
}

}  // namespace pavona
