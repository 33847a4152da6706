/*
 * Changes the canvas selection in four ways: a Shift or Ctrl click toggles one object, a rubber
 * band picks by page rectangle, Select All takes every selectable object, and Clear empties it.
 * Every path ends in ShowKeyObject, so the property panel always follows the selection just set.
 * Objects that select alone never enter a band or Select All through SelectableObjects, and
 * ToggleSelected refuses to mix them with anything else.
 */
#include "editing/multi_selection.h"

#include <algorithm>

#include "editing/property_display.h"
#include "editing/shared_properties.h"

namespace pavona {

namespace {

const QString kAloneReason = QStringLiteral("%1 moves more than itself and is selected alone");

// A click on a label selects its owning shape; a label with no owner yields null, and
// ToggleSelected then changes nothing.
OverlayObject* SelectionTarget(OverlayObject& pressed) {
  return pressed.isLabel() ? pressed.owner() : &pressed;
}

}  // namespace

// True for a channel copy, or for any object whose move or release binding is one of the channel
// or menu drags.
bool SelectsAlone(const OverlayObject& object) {
  const MouseBindings& b = object.bindings;
  return object.kind() == ObjectKind::ChannelCopy || b.move == MouseHandler::DragChannel ||
         b.move == MouseHandler::DragChannelSpacing || b.release == MouseHandler::EndMenuDrag;
}

std::vector<OverlayObject*> SelectableObjects(const EditorState& state) {
  std::vector<OverlayObject*> objects;
  for (OverlayObject* object : state.canvas.StackingOrder()) {
    // Skips hidden, disabled and label objects, objects not pressed through PressObject, and those
    // that select alone; the rest keep StackingOrder.
    if (!object->isShown() || !object->enabled || object->isLabel() ||
        object->bindings.press != MouseHandler::PressObject || SelectsAlone(*object))
      continue;
    objects.push_back(object);
  }
  return objects;
}

QString ToggleSelected(EditorState& state, OverlayObject& pressed) {
  OverlayObject* target = SelectionTarget(pressed);
  if (!target)
    return QString();
  OverlayModel& canvas = state.canvas;
  const OverlayObject* key = canvas.selected();
  // Pressing the key object itself always toggles it, even when it selects alone. Otherwise, if
  // either side selects alone, the message names it by title, or by name when the title is empty.
  if (key && key != target) {
    const OverlayObject* alone = SelectsAlone(*target) ? target
                                 : SelectsAlone(*key)  ? key
                                                       : nullptr;
    if (alone)
      return kAloneReason.arg(alone->title.isEmpty() ? alone->name : alone->title);
  }
  canvas.toggleSelected(target);
  ShowKeyObject(state);
  return QString();
}

void SelectInRectangle(EditorState& state, const QRect& pageRect, bool wholly, bool extend) {
  OverlayModel& canvas = state.canvas;
  std::vector<OverlayObject*> chosen;
  if (extend) {
    // The existing selection goes first, so its first object stays ahead of everything the band
    // adds.
    chosen = canvas.selection();
    // A selection that must stay alone takes nothing more.
    if (!chosen.empty() && SelectsAlone(*chosen.front()))
      return;
  }
  for (OverlayObject* object : SelectableObjects(state)) {
    const QRect r = object->bounds.normalized();
    // Bounds are normalized before testing. Example: band (0,0,100,100) and object (90,90,20,20)
    // intersect but are not contained, so the object is taken only when wholly is false.
    if (wholly ? pageRect.contains(r) : pageRect.intersects(r))
      chosen.push_back(object);
  }
  canvas.setSelection(chosen);
  ShowKeyObject(state);
}

void SelectAllObjects(EditorState& state) {
  state.canvas.setSelection(SelectableObjects(state));
  ShowKeyObject(state);
}

void ClearSelection(EditorState& state) {
  state.canvas.setSelected(nullptr);
  ShowKeyObject(state);
}

// Checked in order: no key empties the panel; more than one selected shows shared values;
// otherwise the key's kind picks the image or shape display.
void ShowKeyObject(EditorState& state) {
  OverlayObject* key = state.canvas.selected();
  if (!key)
    ShowNoSelection(state);
  else if (state.canvas.selection().size() > 1)
    ShowSharedProperties(state);
  else if (key->isImage())
    ShowImageProperties(state, key);
  else
    ShowShapeProperties(state, key);
}

}  // namespace pavona
