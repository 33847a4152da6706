// The names of the steps in the undo history, as the Edit menu shows them after "Undo" and
// "Redo", and which steps fold into the one before.
#pragma once

#include <QString>
#include <string>

#include "session/editor_state.h"

namespace pavona {

// What showing the page shown changed: lookups that created elements, size corrections.
QString PageCorrectionsStep(const EditorState& state);

// An action on the selected object, named by its element: "Move VOLUME", "Width of VOLUME".
QString ObjectStep(const EditorState& state, const QString& action);

// An action on every selected object: with several, "Width of 3 Objects"; with one, as
// ObjectStep.
QString SelectionStep(const EditorState& state, const QString& action);

// Arrow keys on one object fold into one step.
StepMerge NudgeMerge(const EditorState& state);
// Typing in one field for one selection folds into one step.
StepMerge FieldMerge(const EditorState& state, const QString& field);

// A global font change of the value element valueName: "Font Name for the Whole Skin", or
// "Font Name for Radio" with currentScreenOnly.
QString GlobalFontStep(const EditorState& state, const std::string& valueName,
                       bool currentScreenOnly);
// Typing on in a global font box folds into one step while its scope stays the same: each
// keystroke changes the skin, the word typed is one change.
StepMerge GlobalFontMerge(const EditorState& state, const std::string& valueName,
                          bool currentScreenOnly);

}  // namespace pavona
