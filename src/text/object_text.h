// The text properties of the selected objects: whether their text is shown, their face, size
// and style. Each change goes to every selected object's label on the canvas and into its
// element at once. Without a selected object, and for those without a label, each does
// nothing.
#pragma once

#include <QString>

#include "session/editor_state.h"
#include "text/style_text.h"

namespace pavona {

// Shows or hides the labels and writes ENABLETEXT "True" or "False". Does nothing while the
// Fonts box is off, and for a label whose element has no ENABLETEXT ("VoidEnable").
void SetLabelTextShown(EditorState& state, bool checked);

// The labels take the face and FONTNAME is written with the name unchanged.
void SetLabelFontName(EditorState& state, const QString& faceName);

// The labels take the size and FONTSIZE is written with the text unchanged. Throws SkinError,
// changing nothing, when the text is not a decimal integer.
void SetLabelFontSize(EditorState& state, const QString& sizeText);

// The label takes the four style flags and FONTSTYLE is written with their StyleText. Does
// nothing while an object is being dragged, so selecting by mouse writes nothing.
void SetLabelFontStyle(EditorState& state, const FontStyleFlags& boxes);

// One style flag set or cleared on every selected label, each keeping its other flags (the
// style boxes of several objects show only the flags they share); FONTSTYLE is written for
// each. Does nothing while an object is being dragged.
void SetLabelsStyleFlag(EditorState& state, bool FontStyleFlags::*flag, bool on);

}  // namespace pavona
