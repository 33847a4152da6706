/*
 * Fills the Object Properties panel for one selected shape or image, or empties it when nothing is
 * selected. Every value goes through each field's Show, which only displays it. Shape display
 * reads the shape's label, offset and menu-offset companions. The label is placed again by its
 * records, and a menu button's Left and Top are shown relative to its menu origin. FontPoints,
 * ColourFieldText and MenuOrigin are shared with the multi-selection display so both show the same
 * text for one object.
 */
#include "editing/property_display.h"

#include <cmath>

#include "document/value_text.h"
#include "overlay/label_placement.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

const QString kCaptionSuffix = QStringLiteral(" Object Properties");
const QString kNothingSelectedCaption = QStringLiteral("Object Properties: nothing selected");

QString Decimal(int value) {
  return QString::number(value);
}

// Parses through StrToIntStrict; per this module's headers, text that is no integer raises
// SkinError instead of becoming 0.
int StrictInteger(const QString& text) {
  return StrToIntStrict(text.toStdString());
}

void ShowBounds(PropertyPanel& panel, const QRect& bounds) {
  panel.top.Show(Decimal(bounds.top()));
  panel.left.Show(Decimal(bounds.left()));
  panel.width.Show(Decimal(bounds.width()));
  panel.height.Show(Decimal(bounds.height()));
}

void EmptyBounds(PropertyPanel& panel) {
  panel.top.Show(QString());
  panel.left.Show(QString());
  panel.width.Show(QString());
  panel.height.Show(QString());
}

// The label's font, style and colour into the text controls.
void ShowLabelText(EditorState& state, const OverlayObject& label) {
  PropertyPanel& panel = state.panel;
  // The controls are enabled before they are filled, so the values land in live controls.
  state.window.enableTextControls();
  const QFont& font = label.font();
  panel.fontName.Show(font.family());
  panel.fontSize.Show(Decimal(FontPoints(font)));
  panel.bold.Show(font.bold());
  panel.italic.Show(font.italic());
  panel.underline.Show(font.underline());
  panel.strikeOut.Show(font.strikeOut());
  // A label without a colour of its own is drawn in the page area's text colour.
  panel.colour.Show(label.textColour.isValid() ? label.textColour
                                               : state.window.canvasTextColour());
  // The text is built from the colour field's own value after Show, so it matches exactly what the
  // field holds.
  panel.colourText.Show(ColourFieldText(panel.colour.value()));
}

void ShowTextEnable(EditorState& state, const OverlayObject& label) {
  // A label in the void enable state disables the checkbox and leaves its shown value untouched.
  if (label.textEnableState == kTextVoidEnable) {
    state.window.setEnableTextBoxEnabled(false);
    return;
  }
  state.panel.textShown.Show(label.visible);
  state.window.setEnableTextBoxEnabled(true);
}

}  // namespace

// Pixel size converted at 96 DPI and rounded to the nearest point: 16 px gives 12 points, 13 px
// gives 9.75 and shows 10.
int FontPoints(const QFont& font) {
  return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

QString ColourFieldText(const QColor& colour) {
  // Packs red into the lowest byte, green into the next and blue above them: pure red gives 255,
  // pure blue gives 16711680.
  return QString::fromStdString(ColourToText(
      static_cast<Colour>(colour.red() + 256 * colour.green() + 65536 * colour.blue())));
}

QPoint MenuOrigin(const OverlayObject& shape) {
  // X comes from the record's text and Y from its recordY; a shape without the record gives (0,
  // 0).
  const OverlayObject* record = shape.companion(kMenuOffsetSuffix);
  if (!record)
    return QPoint();
  const int x = StrictInteger(record->text());
  const int y = StrictInteger(record->recordY);
  return QPoint(x, y);
}

void ShowShapeProperties(EditorState& state, OverlayObject* shape) {
  PropertyPanel& panel = state.panel;
  // A null shape empties only the four bounds fields; the caption and the other fields keep what
  // they showed before.
  if (!shape) {
    EmptyBounds(panel);
    return;
  }
  panel.caption.Show(shape->title + kCaptionSuffix);
  ShowBounds(panel, shape->bounds);

  OverlayObject* label = shape->companion(kLabelSuffix);
  const OverlayObject* offset = shape->companion(kOffsetSuffix);
  const OverlayObject* menuOffset = shape->companion(kMenuOffsetSuffix);

  // The offsets are shown as the record stores them, not parsed; without a record both fields
  // empty.
  if (offset) {
    panel.xOffset.Show(offset->text());
    panel.yOffset.Show(offset->recordY);
  } else {
    panel.xOffset.Show(QString());
    panel.yOffset.Show(QString());
  }

  if (label) {
    // The Fonts box gates only the font, style and colour fields; the enable checkbox is updated
    // whenever a label exists.
    if (state.objectBox.fonts)
      ShowLabelText(state, *label);
    ShowTextEnable(state, *label);
  } else {
    state.window.disableTextControls();
  }

  // Runs after the panel is filled, so it repositions the label on the canvas without affecting
  // what was shown.
  if (label)
    PlaceLabelByRecords(*shape, *label);

  // Overwrites the absolute Left and Top shown above. Example: bounds left 150 with origin x 100
  // shows Left as 50. MenuOrigin may throw here, after the other fields are filled.
  if (menuOffset) {
    const QPoint origin = MenuOrigin(*shape);
    panel.left.Show(Decimal(shape->bounds.left() - origin.x()));
    panel.top.Show(Decimal(shape->bounds.top() - origin.y()));
  }
}

void ShowImageProperties(EditorState& state, OverlayObject* image) {
  PropertyPanel& panel = state.panel;
  if (!image) {
    EmptyBounds(panel);
    return;
  }
  panel.caption.Show(image->title + kCaptionSuffix);
  ShowBounds(panel, image->bounds);
  // An image's offsets come from the editor state, not from a companion record.
  panel.xOffset.Show(Decimal(state.currentXOffset));
  panel.yOffset.Show(Decimal(state.currentYOffset));
  state.window.disableTextControls();
}

void ShowNoSelection(EditorState& state) {
  PropertyPanel& panel = state.panel;
  panel.caption.Show(kNothingSelectedCaption);
  EmptyBounds(panel);
  panel.xOffset.Show(QString());
  panel.yOffset.Show(QString());
  // Only this path empties the mixer spacing field; the shape and image displays leave it as it
  // was.
  panel.mixerSpacing.Show(QString());
  state.window.disableTextControls();
}

}  // namespace pavona
