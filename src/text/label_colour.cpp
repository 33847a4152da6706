/*
 * Converts a QColor to the document's Colour and applies the colour panel's choice to the selected
 * labels.
 */
#include "text/label_colour.h"

#include "document/skin_document.h"
#include "text/global_font.h"
#include "text/selected_text.h"

namespace pavona {

Colour ToColour(const QColor& colour) {
  // Red goes in the low byte and blue in bits 16 to 23. For example, red 0x12, green 0x34 and blue
  // 0x56 give 0x563412. Alpha is dropped.
  return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
         static_cast<Colour>(colour.blue()) << 16;
}

QColor LabelTextColour(const OverlayObject& label, const QColor& canvasTextColour) {
  return label.textColour.isValid() ? label.textColour : canvasTextColour;
}

bool ApplyLabelColour(EditorState& state, const QColor& colour) {
  const std::vector<SelectedText> texts = FindSelectedTexts(state);
  for (const SelectedText& text : texts) {
    WriteValue(text.element, kFontColourValue, ColourToText(ToColour(colour)));
    text.label->textColour = QColor(colour.rgb());
    // The canvas is notified once per label. With no selected texts nothing is notified and false
    // is returned.
    state.canvas.NotifyChanged();
  }
  return !texts.empty();
}

}  // namespace pavona
