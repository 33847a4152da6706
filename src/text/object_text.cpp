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
void PlaceAgain(const EditorState& state, OverlayObject& label) {
  if (const OverlayObject* shape = state.canvas.selected())
    PlaceLabelByRecords(*shape, label);
}

}  // namespace

void SetLabelTextShown(EditorState& state, bool checked) {
  if (!state.canvas.selected() || !state.objectBox.fonts)
    return;
  const SelectedText text = FindSelectedText(state);
  if (!text.label || text.label->textEnableState == kTextVoidEnable)
    return;
  text.label->visible = checked;
  state.canvas.NotifyChanged();
  WriteValue(text.element, "ENABLETEXT", checked ? "True" : "False");
  text.label->textEnableState = checked ? kTextEnable : kTextNoEnable;
}

void SetLabelFontName(EditorState& state, const QString& faceName) {
  const SelectedText text = FindSelectedText(state);
  if (!text.label)
    return;
  QFont font = text.label->font();
  font.setFamily(faceName);
  text.label->setFont(font);
  PlaceAgain(state, *text.label);
  state.canvas.NotifyChanged();
  WriteValue(text.element, kFontNameValue, faceName.toStdString());
}

void SetLabelFontSize(EditorState& state, const QString& sizeText) {
  const SelectedText text = FindSelectedText(state);
  if (!text.label)
    return;
  const std::string size = sizeText.toStdString();
  const int points = StrToIntStrict(size);
  QFont font = text.label->font();
  font.setPixelSize(LabelFontPixels(points));
  text.label->setFont(font);
  PlaceAgain(state, *text.label);
  state.canvas.NotifyChanged();
  WriteValue(text.element, kFontSizeValue, size);
}

void SetLabelFontStyle(EditorState& state, const FontStyleFlags& boxes) {
  if (state.dragActive)
    return;
  const SelectedText text = FindSelectedText(state);
  if (!text.label)
    return;
  QFont font = text.label->font();
  SetStyleFlags(font, boxes);
  text.label->setFont(font);
  PlaceAgain(state, *text.label);
  state.canvas.NotifyChanged();
  WriteValue(text.element, kFontStyleValue, StyleText(StyleFlagsOf(text.label->font())));
}

}  // namespace pavona
