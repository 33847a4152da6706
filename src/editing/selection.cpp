#include "editing/selection.h"

#include <string>

#include "document/skin_document.h"
#include "document/value_text.h"
#include "editing/mixer_pages.h"
#include "editing/property_display.h"
#include "editing/snapping.h"
#include "overlay/object_names.h"
#include "session/step_texts.h"

namespace pavona {

namespace {

void RecordChannelDragStart(EditorState& state, const OverlayObject& shape) {
  ChannelDragStart start;
  const OverlayObject* label = shape.companion(kLabelSuffix);
  start.top = shape.bounds.top();
  start.left = shape.bounds.left();
  if (label) {
    start.labelTop = label->bounds.top();
    start.labelLeft = label->bounds.left();
  }
  const QString copyName = shape.name + kCopySuffix;
  for (const OverlayObject* copy : state.canvas.CanvasOwned()) {
    if (!copy->name.contains(copyName))
      continue;
    const OverlayObject* copyLabel = copy->companion(kLabelSuffix);
    start.copyLefts.push_back(copy->bounds.left());
    start.copyTops.push_back(copy->bounds.top());
    start.copyLabelLefts.push_back(copyLabel ? copyLabel->bounds.left() : 0);
    start.copyLabelTops.push_back(copyLabel ? copyLabel->bounds.top() : 0);
  }
  state.channelDragStart = std::move(start);
}

}  // namespace

pugi::xml_node PageElement(const EditorState& state) {
  return ResolveElementPath(state.document, RecordPath(state.pageRecord));
}

int CopyNumber(const QString& copyName) {
  const int at = copyName.indexOf(kCopySuffix);
  return at < 0 ? 0 : copyName.mid(at + kCopySuffix.size()).toInt();
}

QString CopiedShapeName(const QString& copyName) {
  return copyName.left(copyName.indexOf(kCopySuffix));
}

namespace {

// Selects the pressed object's shape or image, starts the drag and fills the panel.
void SelectAndStartDrag(EditorState& state, OverlayObject& pressed, const QPoint& pointer) {
  state.window.focusPageTabs();
  OverlayObject* selected = pressed.isLabel() ? pressed.owner() : &pressed;
  state.canvas.setSelected(selected);
  state.dragActive = true;
  ResetSnap(state);
  state.grabPoint = pointer;

  if (selected && selected->isShape()) {
    if (selected->name.contains(kCopySuffix)) {
      // A copy and its label select the channel shape they were made from.
      selected = state.canvas.FindCanvasOwned(CopiedShapeName(pressed.name));
      state.canvas.setSelected(selected);
      if (!selected)
        return;
    }
    if (IsMixerPage(state.pageKey)) {
      pugi::xml_node page = PageElement(state);
      if (ElementMarkup(page).find("MIXERSPACE") != std::string::npos) {
        state.mixerSpacing = StrToIntStrict(ReadValue(page, "MIXERSPACE"));
        RecordChannelDragStart(state, *selected);
      }
    }
    ShowShapeProperties(state, selected);
  }
  if (pressed.isImage())
    ShowImageProperties(state, selected);
}

}  // namespace

void PressObject(EditorState& state, OverlayObject& pressed, const QPoint& pointer) {
  // The press begins the drag's undo step ("Move VOLUME"), which the release ends.
  UndoHistory& history = state.history;
  while (history.InAction())  // a press whose release never came
    history.EndAction();
  history.BeginAction(QStringLiteral("Move"));
  try {
    SelectAndStartDrag(state, pressed, pointer);
  } catch (...) {
    // The message about the failure takes the release: no drag may outlive the press.
    state.dragActive = false;
    state.window.setPointer(PointerShape::Normal);
    history.EndAction();
    throw;
  }
  history.RenameAction(ObjectStep(state, QStringLiteral("Move")));
}

}  // namespace pavona
