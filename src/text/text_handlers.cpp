#include "text/text_handlers.h"

#include "text/object_text.h"

namespace pavona {

void BindTextHandlers(EditorState& state) {
  PropertyPanel& panel = state.panel;
  panel.enableTextBox.onChange = [&state] {
    EnableTextBoxClick(state, state.panel.enableTextBox.value());
  };
  const auto styleClick = [&state] {
    const PropertyPanel& p = state.panel;
    LStyleCheckClick(state, {p.lBoldCheck.value(), p.lItalicCheck.value(),
                             p.lUnderlineCheck.value(), p.lStrikeOutCheck.value()});
  };
  for (CheckField* box :
       {&panel.lBoldCheck, &panel.lItalicCheck, &panel.lUnderlineCheck, &panel.lStrikeOutCheck})
    box->onChange = styleClick;
}

}  // namespace pavona
