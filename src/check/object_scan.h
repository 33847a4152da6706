// The checks of a built page's objects: objects lying outside the page's picture, and labels
// whose text is wider than their button.
#pragma once

#include <QSize>
#include <string>
#include <vector>

#include "overlay/overlay_model.h"

namespace pavona {

struct ObjectFault {
  const OverlayObject* object;  // the shape or picture the fault concerns
  bool error;
  std::string message;
};

// Shapes and pictures on the canvas that lie partly (a warning) or wholly (an error) outside
// a picture of pictureSize at the page's origin, and visible labels wider than their shape.
std::vector<ObjectFault> FindObjectFaults(const OverlayModel& canvas, QSize pictureSize);

}  // namespace pavona
