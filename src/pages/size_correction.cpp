/*
 * Writes a picture's real size back into an element's size value when the two differ, and tells
 * the user when it does.
 */
#include "pages/size_correction.h"

namespace pavona {

void CorrectSize(EditorState& state, const ElementValues& values, const char* name, int actual,
                 const QString& message) {
  // Reads the number only when the element has the value.
  if (values.Has(name))
    CorrectReadSize(state, values, name, values.Integer(name), actual, message);
}

void CorrectReadSize(EditorState& state, const ElementValues& values, const char* name, int value,
                     int actual, const QString& message) {
  if (!values.Has(name) || value == actual)
    return;
  WriteValue(values.element(), name, std::to_string(actual));
  // With no prompts set, the value is still corrected, but without a message.
  if (state.prompts)
    state.prompts->Message(message);
}

}  // namespace pavona
