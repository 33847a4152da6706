/*
 * Rewrites a size value the element holds when it differs from the actual one, with a message when
 * prompts exist.
 */
#include "overlay/size_correction.h"

namespace pavona {

void CorrectSize(EditorState& state, const ElementValues& values, const char* name, int actual,
                 const QString& message) {
  if (!values.Has(name) || values.Integer(name) == actual)
    return;
  WriteValue(values.element(), name, std::to_string(actual));
  if (state.prompts)
    state.prompts->Message(message);
}

}  // namespace pavona
