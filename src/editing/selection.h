// Selecting an object with the mouse: the press that starts every drag.
#pragma once

#include <QPoint>

#include "session/editor_state.h"

namespace pavona {

// The pressed object (a shape, a label, a channel copy or an image) selects its shape or
// image, starts a drag at pointer (screen coordinates) and fills the property panel. On a
// mixer page whose element has MIXERSPACE it also records the spacing and where the shape,
// its label and its copies stand. Throws SkinError (a MIXERSPACE that is no integer stops it
// before the panel is filled). The press begins the drag's undo step, named after the object
// ("Move VOLUME"), which EndDrag ends; a step a lost release left open ends first. A press
// that fails ends its drag and its step at once.
void PressObject(EditorState& state, OverlayObject& pressed, const QPoint& pointer);

// The element of the page shown.
pugi::xml_node PageElement(const EditorState& state);

// The copy number after "_Copy" in a copy's name, and the name of the shape before it.
int CopyNumber(const QString& copyName);
QString CopiedShapeName(const QString& copyName);

}  // namespace pavona
