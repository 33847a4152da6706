// The one rule that places an ObjectLabel on its ButtonShape: horizontally by the element's
// ALIGN ("left" and "right" keep 5 pixels inside the shape, anything else centres), always
// centred vertically, then shifted by the label offsets. Call once the label has its text
// and font, since its own size enters the result.
#pragma once

#include <QString>

#include "overlay/overlay_object.h"

namespace pavona {

inline constexpr int kLabelMargin = 5;

int LabelAlignLeft(const OverlayObject& shape, const OverlayObject& label, int xOffset,
                   const QString& align);
int LabelAlignTop(const OverlayObject& shape, const OverlayObject& label, int yOffset);

// Moves the label to LabelAlignLeft, LabelAlignTop.
void PlaceLabel(const OverlayObject& shape, OverlayObject& label, int xOffset, int yOffset,
                const QString& align);

// Places the shape's label as the page build did, by the offsets and alignment the shape's
// records keep: the one placement for a label after its text, font or offsets changed.
void PlaceLabelByRecords(const OverlayObject& shape, OverlayObject& label);

}  // namespace pavona
