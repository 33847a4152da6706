// The number fields of the property panel: the key filter they share and the handler of each,
// which applies the field to the selected object and writes it into the document.
#pragma once

#include <QChar>
#include <QString>

#include "session/editor_state.h"

namespace pavona {

inline const QString kInvalidKeyMessage = QStringLiteral("Invalid key pressed!");
inline const QString kSelectFirstMessage =
    QStringLiteral("Object must be selected before modifying an object property");

enum class KeyVerdict { Accept, RefuseSilently, RefuseWithMessage };

// The filter of a character typed into any of the seven fields: Backspace, digits and one
// leading "-" pass; a "-" elsewhere or a second one is dropped silently; anything else is
// refused with kInvalidKeyMessage. caret is where the character would go.
KeyVerdict FilterNumberFieldKey(QChar typed, const QString& fieldText, int caret);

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
