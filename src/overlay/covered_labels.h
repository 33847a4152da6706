// Labels a page's paint can leave out with the same pixels: large pages stack labels of the
// same box, and only the last of them shows.
#pragma once

#include <QColor>
#include <QRegion>
#include <vector>

#include "overlay/overlay_object.h"

namespace pavona {

// For each object of order (the stacking order, bottom first): whether it is a label whose box
// is exactly that of a later object painting every pixel of it, a label or an image that is not
// transparent, both over canvasColour when it is opaque. Only shown objects that touch area
// are painted, so only they cover. Whether the label itself draws outside its box is left to
// the caller.
std::vector<bool> LabelsUnderLaterBoxes(const std::vector<OverlayObject*>& order,
                                        const QRegion& area, const QColor& canvasColour);

}  // namespace pavona
