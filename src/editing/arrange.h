// Lining up the selected objects: aligning their edges or centres, spacing them evenly, giving
// them one size. Every object is written through its own geometry write.
#pragma once

#include <QString>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

enum class Arrangement {
  AlignLeft,
  AlignCentre,
  AlignRight,
  AlignTop,
  AlignMiddle,
  AlignBottom,
  DistributeHorizontally,
  DistributeVertically,
  SameWidth,
  SameHeight,
  SameSize,
};

// Every arrangement, in the order of the Arrange menu.
const std::vector<Arrangement>& Arrangements();
// "Align Left": the menu's text and the undo step's.
QString ArrangementName(Arrangement arrangement);

// Aligns the selected objects with the key object (one object alone: with the page picture);
// distributes three or more so that the gaps between them are equal, the outermost staying
// where they are; gives them the key object's width, height or both (images keep their
// picture's size). Images stay within the canvas as a drag keeps them. Throws SkinError from
// the writes.
void Arrange(EditorState& state, Arrangement arrangement);

}  // namespace pavona
