#include "text/selected_text.h"

#include "document/skin_document.h"
#include "overlay/object_names.h"

namespace pavona {

SelectedText FindSelectedText(EditorState& state) {
  OverlayObject* selected = state.canvas.selected();
  // Pictures have no label, and the menu picture's path is a page record, not an element's.
  OverlayObject* label = selected ? selected->companion(kLabelSuffix) : nullptr;
  if (!label)
    return {};
  return {ResolveElementPath(state.document, selected->elementPath.toStdString()), label};
}

}  // namespace pavona
