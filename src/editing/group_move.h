// Moving several selected objects together, with the mouse or the arrow keys. Each object is
// written through its own geometry write, so menu buttons stay relative to the menu and icons
// write their own values; the whole group keeps its formation at the page's edges. Locked
// objects of the selection stay where they are.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include "session/editor_state.h"

namespace pavona {

// "Move 6 Objects": the undo step of a drag or a nudge of the selection.
QString GroupMoveStep(const EditorState& state);

// With several objects selected and the pressed one (a label: its shape) among them, begins a
// drag of them all at pointer (screen coordinates in page pixels) and its undo step, and
// returns true; otherwise does nothing and returns false.
bool StartGroupDrag(EditorState& state, OverlayObject& pressed, const QPoint& pointer);

// Moves every dragged object by the pointer's total travel since the press, no further than
// keeps each within its area (shapes: the page picture; images: the canvas), and writes each.
void DragGroup(EditorState& state, const QPoint& pointer);

// Moves every selected object by one arrow key (10 with Ctrl alone) as one group and writes
// each; false for any other key.
bool NudgeGroup(EditorState& state, int key, Qt::KeyboardModifiers modifiers);

}  // namespace pavona
