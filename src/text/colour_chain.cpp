#include "text/colour_chain.h"

#include "document/value_text.h"
#include "overlay/label_values.h"
#include "session/guarded.h"
#include "text/label_colour.h"

namespace pavona {

ColourChain::ColourChain(Prompts& prompts, QObject* parent)
    : QObject(parent), prompts_(prompts), text_(QString::fromStdString(ColourToText(0))) {}

void ColourChain::setPickerColour(const QColor& colour) {
  picker_ = QColor(colour.rgb());
  emit pickerColourChanged(picker_);
  setPreviewColour(picker_);
}

void ColourChain::setPreviewColour(const QColor& colour) {
  if (colour.rgb() == preview_.rgb())
    return;
  preview_ = colour;
  emit previewColourChanged(preview_);
  setText(QString::fromStdString(ColourToText(ToColour(preview_))));
}

void ColourChain::setText(const QString& text) {
  if (text == text_)
    return;
  text_ = text;
  emit textChanged(text_);
  if (text_.isEmpty())
    return;
  RunGuarded(prompts_, [&] { setPickerColour(ToQColor(TextToColour(text.toStdString()))); });
}

}  // namespace pavona
