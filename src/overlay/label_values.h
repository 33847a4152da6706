// Turning an element's text values (FONTNAME, FONTSIZE, FONTSTYLE, FONTCOLOR, ENABLETEXT)
// into the look of its ObjectLabel.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "document/value_text.h"
#include "overlay/element_values.h"
#include "overlay/overlay_object.h"

namespace pavona {

// Adds bold, italic, underline or strike-out for every "|"-separated part of a StyleText that
// names one, in any letter case. Other parts are ignored; nothing is trimmed, so " ITALIC"
// adds nothing.
void AddStyleText(QFont& font, const std::string& styleText);

// AddStyleText on the label's font; an empty text changes nothing.
void AddLabelStyle(OverlayObject& label, const std::string& styleText);

QColor ToQColor(Colour colour);

// A non-empty fontName becomes the label's family; fontSize (points, empty for 0) its size.
// Throws SkinError when fontSize is not an integer.
void ApplyLabelFont(OverlayObject& label, const std::string& fontName, const std::string& fontSize);

// What a label records about ENABLETEXT: with a non-empty value, its truth value and
// "Enable" or "NoEnable"; without one, "VoidEnable" (the label is always shown).
struct TextEnable {
  QString state;
  bool enabled = true;
  bool isVoid() const;
};
// Throws SkinError when the value is neither a truth word nor a number.
TextEnable ReadTextEnable(const ElementValues& values);

}  // namespace pavona
