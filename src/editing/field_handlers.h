// The number fields of the property panel: what they take, and the handler of each, which
// applies the field to the selected object (or to each of several) and writes it into the
// document.
#pragma once

#include <QString>

#include "session/editor_state.h"

namespace pavona {

inline const QString kSelectFirstMessage =
    QStringLiteral("Object must be selected before modifying an object property");

// Why text cannot be the value of a number field, in the editor's words ("'abc' is not a
// valid integer value"); empty when it is a whole number.
QString NumberFieldProblem(const QString& text);

// Run on key release in Left and Top.
void ApplyLeftField(EditorState& state);
void ApplyTopField(EditorState& state);
// Run on every change of their field's text.
void ApplyWidthField(EditorState& state);
void ApplyHeightField(EditorState& state);
void ApplyXOffsetField(EditorState& state);
void ApplyYOffsetField(EditorState& state);
void ApplyMixerSpacingField(EditorState& state);

// Makes the fields' change handlers the ones above. Handlers throw SkinError for a text that
// is no integer; the window shows it.
void BindFieldHandlers(EditorState& state);

}  // namespace pavona
