// Keeping a size value of the document equal to the real size of its picture.
#pragma once

#include <QString>

#include "overlay/element_values.h"
#include "session/editor_state.h"

namespace pavona {

// When the element has the value name and it differs, as a number, from actual: writes actual
// into the working document and shows message (the build waits until it is closed).
void CorrectSize(EditorState& state, const ElementValues& values, const char* name, int actual,
                 const QString& message);
// The same for a value already read as value.
void CorrectReadSize(EditorState& state, const ElementValues& values, const char* name, int value,
                     int actual, const QString& message);

}  // namespace pavona
