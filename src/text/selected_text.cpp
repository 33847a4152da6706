#include "text/selected_text.h"

#include "document/skin_document.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

SelectedText TextOf(EditorState& state, OverlayObject* object) {
  // Pictures have no label, and the menu picture's path is a page record, not an element's.
  OverlayObject* label = object ? object->companion(kLabelSuffix) : nullptr;
  if (!label)
    return {};
  return {ResolveElementPath(state.document, object->elementPath.toStdString()), label, object};
}

}  // namespace

SelectedText FindSelectedText(EditorState& state) {
  return TextOf(state, state.canvas.selected());
}

std::vector<SelectedText> FindSelectedTexts(EditorState& state) {
  std::vector<SelectedText> texts;
  for (OverlayObject* object : state.canvas.selection()) {
    SelectedText text = TextOf(state, object);
    if (text.label)
      texts.push_back(text);
  }
  return texts;
}

}  // namespace pavona
