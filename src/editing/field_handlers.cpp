#include "editing/field_handlers.h"

#include <functional>
#include <string>
#include <vector>

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "editing/geometry_write.h"
#include "editing/multi_selection.h"
#include "editing/property_display.h"
#include "editing/selection.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

const QString kMinus = QStringLiteral("-");

int StrictInteger(const QString& text) {
  return StrToIntStrict(text.toStdString());
}

// The first steps every field handler takes. An empty field with nothing selected stops
// quietly; anything typed with nothing selected is answered with a message; an emptied field
// becomes "0", which runs its handler from inside first. False when the handler stops.
bool FieldReady(EditorState& state, TextField& field) {
  if (field.value().isEmpty() && !state.canvas.selected())
    return false;
  if (!state.canvas.selected()) {
    state.prompts->Message(kSelectFirstMessage);
    return false;
  }
  if (field.value().isEmpty())
    field.Set(QStringLiteral("0"));
  return true;
}

void WriteGeometry(EditorState& state, OverlayObject& object) {
  if (object.isShape())
    WriteShapeGeometry(state, object);
  else if (object.isImage())
    WriteImageGeometry(state, object);
}

bool SeveralSelected(const EditorState& state) {
  return state.canvas.selection().size() > 1;
}

// With several objects selected the field's number goes to each of them, written through its
// own geometry write, and the panel shows what they share afterwards; the field keeps what
// was typed, even where an object could not take it (an image keeps its size). An empty field
// stands for the values they differ in, and a lone "-" for a number being typed: neither is
// applied.
void ApplyToSelection(EditorState& state, TextField& field,
                      const std::function<void(OverlayObject&, int)>& apply) {
  const QString typed = field.value();
  if (typed.isEmpty() || typed == kMinus)
    return;
  const int number = StrictInteger(typed);
  const std::vector<OverlayObject*> selection = state.canvas.selection();
  for (OverlayObject* object : selection)
    apply(*object, number);
  ShowKeyObject(state);
  field.Show(typed);
  state.window.putCaretAtEnd(field);
}

// An image keeps its picture's size: the value asked for is converted, then refused.
void ApplySizeField(EditorState& state, TextField& field, bool width) {
  if (SeveralSelected(state)) {
    ApplyToSelection(state, field, [&state, width](OverlayObject& object, int size) {
      if (object.isShape() && width)
        object.bounds.setWidth(size);
      else if (object.isShape())
        object.bounds.setHeight(size);
      WriteGeometry(state, object);
    });
    return;
  }
  if (!FieldReady(state, field))
    return;
  OverlayObject& selected = *state.canvas.selected();
  const int size = StrictInteger(field.value());
  if (selected.isShape()) {
    if (width)
      selected.bounds.setWidth(size);
    else
      selected.bounds.setHeight(size);
  }
  WriteGeometry(state, selected);
  state.window.putCaretAtEnd(field);
}

// A menu button's field shows its place relative to the menu origin.
void MoveTo(EditorState& state, OverlayObject& object, int position, bool left) {
  if (object.isShape() && object.companion(kMenuOffsetSuffix)) {
    const QPoint origin = MenuOrigin(object);
    position += left ? origin.x() : origin.y();
  }
  if (left)
    object.bounds.moveLeft(position);
  else
    object.bounds.moveTop(position);
  WriteGeometry(state, object);
}

void ApplyPositionField(EditorState& state, TextField& field, bool left) {
  if (SeveralSelected(state)) {
    ApplyToSelection(state, field, [&state, left](OverlayObject& object, int position) {
      MoveTo(state, object, position, left);
    });
    return;
  }
  if (!FieldReady(state, field))
    return;
  MoveTo(state, *state.canvas.selected(), StrictInteger(field.value()), left);
  state.window.putCaretAtEnd(field);
}

// The label offset of every selected shape that has an offset record.
void ApplyOffsetToSelection(EditorState& state, TextField& field, bool x) {
  ApplyToSelection(state, field, [&state, x](OverlayObject& object, int offset) {
    OverlayObject* record = object.isShape() ? object.companion(kOffsetSuffix) : nullptr;
    if (!record)
      return;
    if (x)
      record->setText(QString::number(offset));
    else
      record->recordY = QString::number(offset);
    WriteShapeGeometry(state, object);
  });
}

// The selected shape's OffsetRecord, or nullptr when an image (or nothing) is selected.
OverlayObject* SelectedOffsetRecord(EditorState& state) {
  OverlayObject* selected = state.canvas.selected();
  return selected && selected->isShape() ? selected->companion(kOffsetSuffix) : nullptr;
}

}  // namespace

QString NumberFieldProblem(const QString& text) {
  try {
    StrictInteger(text);
    return QString();
  } catch (const SkinError& error) {
    return QString::fromUtf8(error.what());
  }
}

void ApplyLeftField(EditorState& state) {
  ApplyPositionField(state, state.panel.left, true);
}

void ApplyTopField(EditorState& state) {
  ApplyPositionField(state, state.panel.top, false);
}

void ApplyWidthField(EditorState& state) {
  ApplySizeField(state, state.panel.width, true);
}

void ApplyHeightField(EditorState& state) {
  ApplySizeField(state, state.panel.height, false);
}

void ApplyXOffsetField(EditorState& state) {
  TextField& field = state.panel.xOffset;
  if (SeveralSelected(state)) {
    ApplyOffsetToSelection(state, field, true);
    return;
  }
  if (!FieldReady(state, field))
    return;
  OverlayObject* record = SelectedOffsetRecord(state);
  if (!record || field.value() == kMinus)
    return;  // a lone "-": the user is typing a negative number
  record->setText(QString::number(StrictInteger(field.value())));
  WriteShapeGeometry(state, *state.canvas.selected());
  state.window.putCaretAtEnd(field);
}

void ApplyYOffsetField(EditorState& state) {
  TextField& field = state.panel.yOffset;
  if (SeveralSelected(state)) {
    ApplyOffsetToSelection(state, field, false);
    return;
  }
  if (field.value().isEmpty() && !state.canvas.selected())
    return;
  if (!state.canvas.selected()) {
    state.prompts->Message(kSelectFirstMessage);
    return;
  }
  OverlayObject* record = SelectedOffsetRecord(state);
  if (!record || field.value() == kMinus)
    return;
  if (field.value().isEmpty())
    field.Set(QStringLiteral("0"));
  record->recordY = QString::number(StrictInteger(field.value()));
  field.Set(record->recordY);
  state.window.putCaretAtEnd(field);
  WriteShapeGeometry(state, *state.canvas.selected());
}

void ApplyMixerSpacingField(EditorState& state) {
  TextField& field = state.panel.mixerSpacing;
  if (!FieldReady(state, field))
    return;
  if (!state.canvas.selected()->isShape())
    return;
  pugi::xml_node page = PageElement(state);
  // Only a whole number reaches the document: a lone "-" typed on the way to a negative
  // spacing would stop the next selection and build of the page.
  if (NumberFieldProblem(field.value()).isEmpty())
    WriteValue(page, "MIXERSPACE", field.value().toStdString());
}

void BindFieldHandlers(EditorState& state) {
  PropertyPanel& panel = state.panel;
  panel.width.onChange = [&state] { ApplyWidthField(state); };
  panel.height.onChange = [&state] { ApplyHeightField(state); };
  panel.xOffset.onChange = [&state] { ApplyXOffsetField(state); };
  panel.yOffset.onChange = [&state] { ApplyYOffsetField(state); };
  panel.mixerSpacing.onChange = [&state] { ApplyMixerSpacingField(state); };
}

}  // namespace pavona
