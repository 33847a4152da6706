// What an edit changed on the canvas: the bounds of every drawn object are noted before it,
// and the area to paint again afterwards is the union of the old and new bounds of the objects
// that moved, resized, appeared or vanished. Edits that add, remove or restack objects damage
// the whole canvas.
#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "overlay/overlay_model.h"

namespace pavona {

class CanvasSnapshot {
 public:
  explicit CanvasSnapshot(const OverlayModel& canvas);

  // The area whose look changed since the snapshot, within whole (the canvas rectangle).
  QRegion DamageSince(const OverlayModel& canvas, const QRect& whole) const;

 private:
  struct Drawn {
    std::uint64_t id;
    QRect bounds;  // empty when the object is hidden
  };
  static std::vector<Drawn> Take(const OverlayModel& canvas);

  std::vector<Drawn> drawn_;
};

}  // namespace pavona
