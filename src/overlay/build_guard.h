// Builders select each shape or picture as they create it, before it is placed on the canvas.
// When an error stops a builder in between, the half-built object is not on the canvas and
// must not stay selected: the user's next nudge would move an invisible object.
#pragma once

#include "overlay/overlay_model.h"

namespace pavona {

template <typename Build>
void BuildKeepingSelectionPlaced(OverlayModel& canvas, Build&& build) {
  try {
    build();
  } catch (...) {
    canvas.DropUnplacedSelection();
    throw;
  }
}

}  // namespace pavona
