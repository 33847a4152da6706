// The repeated channels of the mixer pages: copies of a page's first shapes, spaced by the
// page element's MIXERSPACE. Copies are never written to the document.
#pragma once

#include "session/editor_state.h"

namespace pavona {

// Makes count copies of the channel shape (nullptr when it is not on the canvas) when the page
// element has a non-empty MIXERSPACE, and binds the shape and its label to the drag that moves
// the whole row. Throws SkinError for a MIXERSPACE that is no integer.
void MakeChannelRow(EditorState& state, int count, OverlayObject* channelShape);

// Copy n stands n * spacing right of the shape, made from the copy before it, with its own
// label and records; copies and their labels drag the spacing of every row.
void CreateChannelCopies(EditorState& state, int spacing, int count, OverlayObject& channelShape);

// Every field of source except its name and owner into target.
void CopyAttributes(const OverlayObject& source, OverlayObject& target);

// Both rows of copies the page shown has by its PageKey; nothing on other pages. Stops at the
// first row that fails.
void MakeMixerCopies(EditorState& state);

}  // namespace pavona
