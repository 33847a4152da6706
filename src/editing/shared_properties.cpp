/*
 * Fills the property panel when several objects are selected. Each object is turned into the texts
 * it would show alone, and each field is shown only when every object agrees. A text field empties
 * and a check field goes mixed when two objects differ. The caption and the colour fall back to
 * the key object, the first in the selection. Text controls are enabled only when every selected
 * object has a label, and each label is placed again by its records along the way.
 */
#include "editing/shared_properties.h"

#include <functional>
#include <vector>

#include "editing/property_display.h"
#include "overlay/label_placement.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

// Named after the key object, as with it alone; the status bar counts the others.
const QString kCaptionSuffix = QStringLiteral(" Object Properties");

// What the position fields show for one object, as they would with it alone selected.
struct PositionTexts {
  QString left;
  QString top;
  QString width;
  QString height;
  // Stays empty for a shape without an offset record, so such shapes agree with each other but not
  // with shapes that have one.
  QString xOffset;
  QString yOffset;
};

// Mirrors the single-object display, so a field shows the same text for an object alone or in a
// group. Every image takes the editor's current offsets, so images always agree on them.
PositionTexts PositionTextsOf(const EditorState& state, const OverlayObject& object) {
  const QRect& r = object.bounds;
  PositionTexts texts{QString::number(r.left()),
                      QString::number(r.top()),
                      QString::number(r.width()),
                      QString::number(r.height()),
                      QString(),
                      QString()};
  if (object.isImage()) {
    texts.xOffset = QString::number(state.currentXOffset);
    texts.yOffset = QString::number(state.currentYOffset);
    return texts;
  }
  if (const OverlayObject* offset = object.companion(kOffsetSuffix)) {
    texts.xOffset = offset->text();
    texts.yOffset = offset->recordY;
  }
  // MenuOrigin's strict parse can throw SkinError here, stopping the whole panel fill.
  if (object.companion(kMenuOffsetSuffix)) {
    const QPoint origin = MenuOrigin(object);
    texts.left = QString::number(r.left() - origin.x());
    texts.top = QString::number(r.top() - origin.y());
  }
  return texts;
}

// The value every item gives, or nothing (false) when two differ.
template <class Item, class Value>
bool Shared(const std::vector<Item>& items, const std::function<Value(const Item&)>& valueOf,
            Value& shared) {
  // Items must be non-empty; callers guarantee it. On a mismatch this returns false with shared
  // still holding the first item's value; e.g. tops 10, 10, 40 fail at the third item.
  shared = valueOf(items.front());
  for (const Item& item : items)
    if (!(valueOf(item) == shared))
      return false;
  return true;
}

// Where objects differ, the text field shows an empty string.
template <class Item>
void ShowShared(TextField& field, const std::vector<Item>& items,
                const std::function<QString(const Item&)>& valueOf) {
  QString shared;
  field.Show(Shared(items, valueOf, shared) ? shared : QString());
}

// Where objects differ, the check field shows its mixed state rather than either value.
template <class Item>
void ShowShared(CheckField& field, const std::vector<Item>& items,
                const std::function<bool(const Item&)>& valueOf) {
  bool shared = false;
  if (Shared(items, valueOf, shared))
    field.Show(shared);
  else
    field.ShowMixed();
}

// Texts are computed once per object and each field is compared on its own. Example: two shapes
// both at top 10 but at left 10 and 40 show Top 10 and an empty Left.
void ShowSharedPosition(EditorState& state, const std::vector<OverlayObject*>& objects) {
  std::vector<PositionTexts> texts;
  for (const OverlayObject* object : objects)
    texts.push_back(PositionTextsOf(state, *object));
  PropertyPanel& panel = state.panel;
  using Texts = PositionTexts;
  ShowShared<Texts>(panel.top, texts, [](const Texts& t) { return t.top; });
  ShowShared<Texts>(panel.left, texts, [](const Texts& t) { return t.left; });
  ShowShared<Texts>(panel.width, texts, [](const Texts& t) { return t.width; });
  ShowShared<Texts>(panel.height, texts, [](const Texts& t) { return t.height; });
  ShowShared<Texts>(panel.xOffset, texts, [](const Texts& t) { return t.xOffset; });
  ShowShared<Texts>(panel.yOffset, texts, [](const Texts& t) { return t.yOffset; });
}

// The font, style and colour the labels share.
void ShowSharedText(EditorState& state, const std::vector<const OverlayObject*>& labels) {
  PropertyPanel& panel = state.panel;
  using Label = const OverlayObject*;
  // Each font property is compared separately, so a shared family still shows when sizes differ.
  ShowShared<Label>(panel.fontName, labels, [](Label l) { return l->font().family(); });
  ShowShared<Label>(panel.fontSize, labels,
                    [](Label l) { return QString::number(FontPoints(l->font())); });
  ShowShared<Label>(panel.bold, labels, [](Label l) { return l->font().bold(); });
  ShowShared<Label>(panel.italic, labels, [](Label l) { return l->font().italic(); });
  ShowShared<Label>(panel.underline, labels, [](Label l) { return l->font().underline(); });
  ShowShared<Label>(panel.strikeOut, labels, [](Label l) { return l->font().strikeOut(); });
  // A label without a colour of its own is drawn in the page area's text colour.
  const QColor canvasText = state.window.canvasTextColour();
  // Colours are compared as QRgb values after the canvas fallback, so a label without a colour
  // matches one explicitly set to the canvas text colour.
  const std::function<QRgb(const Label&)> colourOf = [&canvasText](Label l) {
    return (l->textColour.isValid() ? l->textColour : canvasText).rgb();
  };
  QRgb shared = 0;
  if (Shared(labels, colourOf, shared)) {
    panel.colour.Show(QColor(shared));
    panel.colourText.Show(ColourFieldText(panel.colour.value()));
  } else {
    // The colour panel starts from the key object's colour; the text says they differ.
    panel.colour.Show(QColor(colourOf(labels.front())));
    panel.colourText.Show(QString());
  }
}

void ShowSharedTextShown(EditorState& state, const std::vector<const OverlayObject*>& labels) {
  // One label in the void enable state disables the checkbox for the whole group, leaving its
  // shown value untouched.
  for (const OverlayObject* label : labels)
    if (label->textEnableState == kTextVoidEnable) {
      state.window.setEnableTextBoxEnabled(false);
      return;
    }
  using Label = const OverlayObject*;
  ShowShared<Label>(state.panel.textShown, labels, [](Label l) { return l->visible; });
  state.window.setEnableTextBoxEnabled(true);
}

}  // namespace

void ShowSharedProperties(EditorState& state) {
  const std::vector<OverlayObject*>& objects = state.canvas.selection();
  // With nothing selected the panel is left exactly as it was.
  if (objects.empty())
    return;
  const OverlayObject& key = *objects.front();
  state.panel.caption.Show(key.title + kCaptionSuffix);
  ShowSharedPosition(state, objects);

  std::vector<const OverlayObject*> labels;
  for (OverlayObject* object : objects) {
    // Images and shapes without a label add nothing, which makes the count check below fail.
    OverlayObject* label = object->isShape() ? object->companion(kLabelSuffix) : nullptr;
    if (label) {
      // Labels are placed even when the text controls end up disabled.
      PlaceLabelByRecords(*object, *label);
      labels.push_back(label);
    }
  }
  // Any selected object without a label disables the text controls, so no font edit can reach only
  // part of the group.
  if (labels.size() < objects.size()) {
    state.window.disableTextControls();
    return;
  }
  // With the Fonts box unchecked the font fields keep their previous values, but the enable
  // checkbox below is still updated.
  if (state.objectBox.fonts) {
    state.window.enableTextControls();
    ShowSharedText(state, labels);
  }
  // Reached only when every selected object has a label.
  ShowSharedTextShown(state, labels);
}

}  // namespace pavona
