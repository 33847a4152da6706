// The hint texts the colour controls show for the colour under the pointer.
#pragma once

#include <QColor>
#include <QString>

namespace pavona {

// "Hue: %h" for the hue strip.
QString HueHint(int hue);
// "S: %hslS L: %l" and on a second line "Hex: %hex" for the saturation and lightness field.
QString SaturationLightnessHint(const QColor& colour);
// "RGB(%r, %g, %b)" and on a second line "Hex: %h" for the screen picker.
QString ScreenPickHint(const QColor& colour);

}  // namespace pavona
