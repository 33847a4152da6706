/*
 * Wires the panel's Enable Text box and its four style boxes to the object text operations. Each
 * handler captures state by reference, so state must outlive the panel's handlers.
 */
#include "text/text_handlers.h"

#include <utility>

#include "text/object_text.h"

namespace pavona {

void BindTextHandlers(EditorState& state) {
  PropertyPanel& panel = state.panel;
  panel.textShown.onChange = [&state] { SetLabelTextShown(state, state.panel.textShown.value()); };
  const std::pair<CheckField*, bool FontStyleFlags::*> boxes[] = {
      {&panel.bold, &FontStyleFlags::bold},
      {&panel.italic, &FontStyleFlags::italic},
      {&panel.underline, &FontStyleFlags::underline},
      {&panel.strikeOut, &FontStyleFlags::strikeOut}};
  for (const auto& [box, flag] : boxes) {
    // box and flag are copied into the lambda, because the structured bindings refer to the array,
    // which ends with this function.
    box->onChange = [&state, box = box, flag = flag] {
      // Several objects' boxes show only the flags they share: a click changes its own flag.
      if (state.canvas.selection().size() > 1) {
        SetLabelsStyleFlag(state, flag, box->value());
        return;
      }
      const PropertyPanel& p = state.panel;
      // With one selected object or none, all four boxes are read and make up the whole style.
      SetLabelFontStyle(
          state, {p.bold.value(), p.italic.value(), p.underline.value(), p.strikeOut.value()});
    };
  }
}

}  // namespace pavona
