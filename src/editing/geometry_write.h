// Writing an object's position and size back into its element of the working document, then
// showing it again in the property panel.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// GPS map and list areas write their TURNBYTURN values, menu buttons X and Y relative to the
// menu origin, every other shape X, Y, WIDTH, HEIGHT and XOFFSET and YOFFSET as its offset
// record holds them (each only when it is not empty). Ends with ShowShapeProperties.
void WriteShapeGeometry(EditorState& state, OverlayObject& shape);

// Icons write ICONX, ICONY, ICONWIDTH, ICONHEIGHT; the logo, phone icons and the menu picture
// X, Y, WIDTH, HEIGHT. Ends with ShowImageProperties.
void WriteImageGeometry(EditorState& state, OverlayObject& image);

// Writes a shape's or an image's values as the two above do and places a shape's label,
// without showing the object: for several objects at once, after which the caller shows the
// key object once.
void WriteObjectGeometry(EditorState& state, OverlayObject& object);

}  // namespace pavona
