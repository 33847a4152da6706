/*
 * Implements the picker, preview and text chain. Each setter stores its value, emits its signal
 * and calls the next link. The equality checks in setPreviewColour and setText end the loop after
 * one round. TextProblem parses the text again every time it is asked.
 */
#include "text/colour_chain.h"

#include "document/skin_error.h"
#include "document/value_text.h"
#include "overlay/label_values.h"
#include "text/label_colour.h"

namespace pavona {

ColourChain::ColourChain(Prompts& prompts, QObject* parent)
    : QObject(parent), prompts_(prompts), text_(QString::fromStdString(ColourToText(0))) {}

void ColourChain::setPickerColour(const QColor& colour) {
  // QColor(rgb()) drops the alpha and the colour spec, so the picker holds plain RGB.
  picker_ = QColor(colour.rgb());
  emit pickerColourChanged(picker_);
  setPreviewColour(picker_);
}

void ColourChain::setPreviewColour(const QColor& colour) {
  // The colours are compared by rgb, so a preview that already shows the colour ends the chain
  // without rewriting the text.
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
  const QString problem = TextProblem();
  emit textProblem(problem);
  // An empty or bad text leaves the picker as it was.
  if (!text_.isEmpty() && problem.isEmpty())
    setPickerColour(ToQColor(TextToColour(text_.toStdString())));
}

bool ColourChain::commitText() {
  const QString problem = TextProblem();
  if (!problem.isEmpty())
    prompts_.Message(problem);
  return problem.isEmpty();
}

void ColourChain::revertText() {
  setText(QString::fromStdString(ColourToText(ToColour(preview_))));
}

QString ColourChain::TextProblem() const {
  if (text_.isEmpty())
    return QString();
  try {
    TextToColour(text_.toStdString());
    return QString();
  } catch (const SkinError& error) {
    return QString::fromUtf8(error.what());
  }
}

}  // namespace pavona
