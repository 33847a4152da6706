/*
 * Applies changes of face, size, style and text visibility to every selected label. Each operation
 * gets the labels from FindSelectedTexts and changes the QFont or the visibility. It places the
 * label again where its size may have changed, notifies the canvas and writes the matching value
 * into the object's element. The style operations share SetStyle.
 */
#include "text/object_text.h"

#include "document/skin_document.h"
#include "document/value_text.h"
#include "overlay/label_placement.h"
#include "overlay/object_names.h"
#include "text/global_font.h"
#include "text/selected_text.h"

namespace pavona {

namespace {

// A label whose size changed stands where the next page build would put it.
void PlaceAgain(const SelectedText& text) {
  PlaceLabelByRecords(*text.shape, *text.label);
}

void SetStyle(EditorState& state, const SelectedText& text, const FontStyleFlags& flags) {
  QFont font = text.label->font();
  SetStyleFlags(font, flags);
  text.label->setFont(font);
  PlaceAgain(text);
  state.canvas.NotifyChanged();
  // FONTSTYLE is read back from the label's font after the change, so it records the flags the
  // font actually holds.
  WriteValue(text.element, kFontStyleValue, StyleText(StyleFlagsOf(text.label->font())));
}

}  // namespace

void SetLabelTextShown(EditorState& state, bool checked) {
  // With the Fonts box off or no key object, nothing is shown, hidden or written.
  if (!state.canvas.selected() || !state.objectBox.fonts)
    return;
  for (const SelectedText& text : FindSelectedTexts(state)) {
    if (text.label->textEnableState == kTextVoidEnable)
      continue;
    text.label->visible = checked;
    state.canvas.NotifyChanged();
    WriteValue(text.element, "ENABLETEXT", checked ? "True" : "False");
    // The enable state follows what was written, so a later call sees True or False instead of
    // VoidEnable.
    text.label->textEnableState = checked ? kTextEnable : kTextNoEnable;
  }
}

void SetLabelFontName(EditorState& state, const QString& faceName) {
  for (const SelectedText& text : FindSelectedTexts(state)) {
    QFont font = text.label->font();
    font.setFamily(faceName);
    text.label->setFont(font);
    PlaceAgain(text);
    state.canvas.NotifyChanged();
    WriteValue(text.element, kFontNameValue, faceName.toStdString());
  }
}

void SetLabelFontSize(EditorState& state, const QString& sizeText) {
  const std::vector<SelectedText> texts = FindSelectedTexts(state);
  if (texts.empty())
    return;
  const std::string size = sizeText.toStdString();
  // The size is parsed once, before any label changes, so a bad size throws with nothing changed.
  // FONTSIZE gets sizeText as given, not the parsed number.
  const int points = StrToIntStrict(size);
  for (const SelectedText& text : texts) {
    QFont font = text.label->font();
    // Points become pixels through LabelFontPixels. The label's size changes, hence PlaceAgain.
    font.setPixelSize(LabelFontPixels(points));
    text.label->setFont(font);
    PlaceAgain(text);
    state.canvas.NotifyChanged();
    WriteValue(text.element, kFontSizeValue, size);
  }
}

void SetLabelFontStyle(EditorState& state, const FontStyleFlags& boxes) {
  if (state.dragActive)
    return;
  for (const SelectedText& text : FindSelectedTexts(state)) {
    SetStyle(state, text, boxes);
  }
}

void SetLabelsStyleFlag(EditorState& state, bool FontStyleFlags::*flag, bool on) {
  if (state.dragActive)
    return;
  for (const SelectedText& text : FindSelectedTexts(state)) {
    FontStyleFlags flags = StyleFlagsOf(text.label->font());
    // Only the one flag changes per label. A label with bold on and italic off, given italic,
    // becomes "BOLD|ITALIC".
    flags.*flag = on;
    SetStyle(state, text, flags);
  }
}

}  // namespace pavona
