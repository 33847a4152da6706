// Selecting from the Objects list: as a press on the page selects, without a drag, and also an
// object the page shows under another or hidden.
#pragma once

#include <QString>
#include <vector>

#include "session/editor_state.h"

namespace pavona {

enum class ListSelect {
  Alone,   // a plain click: the object alone
  Toggle,  // Ctrl: the object added to the selection or taken out, as Ctrl on the page does
  Range,   // Shift: every object of the list from the key object to this one added
};

// Selects the chosen object (a channel copy alone: the channel shape it was made from, as a
// press on the page does) and shows the key object in the property panel. listed is the
// list's objects top to bottom, which a Range runs along. Returns why an object was not added
// (the objects that select alone refuse as on the page); empty otherwise.
QString SelectListedObject(EditorState& state, OverlayObject& chosen, ListSelect how,
                           const std::vector<OverlayObject*>& listed);

}  // namespace pavona
