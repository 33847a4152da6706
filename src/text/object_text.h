// The text properties of the selected object: whether its text is shown, its face, size and
// style. Each change goes to the label on the canvas and into the object's element at once.
// Without a selected object, or for one without a label, each does nothing.
#pragma once

#include <QString>

#include "session/editor_state.h"
#include "text/style_text.h"

namespace pavona {

// Shows or hides the label and writes ENABLETEXT "True" or "False". Does nothing while the
// Fonts box is off, and for a label whose element has no ENABLETEXT ("VoidEnable").
void SetLabelTextShown(EditorState& state, bool checked);

// The label takes the face and FONTNAME is written with the name unchanged.
void SetLabelFontName(EditorState& state, const QString& faceName);

// The label takes the size and FONTSIZE is written with the text unchanged. Throws SkinError,
// changing nothing, when the text is not a decimal integer.
void SetLabelFontSize(EditorState& state, const QString& sizeText);

// The label takes the four style flags and FONTSTYLE is written with their StyleText. Does
// nothing while an object is being dragged, so selecting by mouse writes nothing.
void SetLabelFontStyle(EditorState& state, const FontStyleFlags& boxes);

}  // namespace pavona
