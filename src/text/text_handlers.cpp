#include "text/text_handlers.h"

#include "text/object_text.h"

namespace pavona {

void BindTextHandlers(EditorState& state) {
  PropertyPanel& panel = state.panel;
  panel.textShown.onChange = [&state] { SetLabelTextShown(state, state.panel.textShown.value()); };
  const auto setStyle = [&state] {
    const PropertyPanel& p = state.panel;
    SetLabelFontStyle(state,
                      {p.bold.value(), p.italic.value(), p.underline.value(), p.strikeOut.value()});
  };
  for (CheckField* box : {&panel.bold, &panel.italic, &panel.underline, &panel.strikeOut})
    box->onChange = setStyle;
}

}  // namespace pavona
