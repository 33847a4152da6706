#include "editing/property_display.h"

#include <cmath>

#include "document/value_text.h"
#include "overlay/label_placement.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

const QString kCaptionSuffix = QStringLiteral(" Object Properties");

QString Decimal(int value) {
  return QString::number(value);
}

int StrictInteger(const QString& text) {
  return StrToIntStrict(text.toStdString());
}

void ShowBounds(PropertyPanel& panel, const QRect& bounds) {
  panel.top.Set(Decimal(bounds.top()));
  panel.left.Set(Decimal(bounds.left()));
  panel.width.Set(Decimal(bounds.width()));
  panel.height.Set(Decimal(bounds.height()));
}

void EmptyBounds(PropertyPanel& panel) {
  panel.top.Set(QString());
  panel.left.Set(QString());
  panel.width.Set(QString());
  panel.height.Set(QString());
}

// Labels are sized in pixels for a 96 DPI screen; the size field shows points.
int FontPoints(const QFont& font) {
  return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

// The label's font, style and colour into the text controls.
void ShowLabelText(EditorState& state, const OverlayObject& label) {
  PropertyPanel& panel = state.panel;
  state.window.enableTextControls();
  const QFont& font = label.font();
  panel.fontName.Set(font.family());
  panel.fontSize.Set(Decimal(FontPoints(font)));
  panel.bold.Set(font.bold());
  panel.italic.Set(font.italic());
  panel.underline.Set(font.underline());
  panel.strikeOut.Set(font.strikeOut());
  // A label without a colour of its own uses the system's window text colour.
  panel.colour.Set(label.textColour.isValid() ? label.textColour : QColor(Qt::black));
  const QColor preview = panel.colour.value();
  panel.colourText.Set(QString::fromStdString(ColourToText(
      static_cast<Colour>(preview.red() + 256 * preview.green() + 65536 * preview.blue()))));
}

void ShowTextEnable(EditorState& state, const OverlayObject& label) {
  if (label.textEnableState == kTextVoidEnable) {
    state.window.setEnableTextBoxEnabled(false);
    return;
  }
  state.panel.textShown.Set(label.visible);
  state.window.setEnableTextBoxEnabled(true);
}

}  // namespace

QPoint MenuOrigin(const OverlayObject& shape) {
  const OverlayObject* record = shape.companion(kMenuOffsetSuffix);
  if (!record)
    return QPoint();
  const int x = StrictInteger(record->text());
  const int y = StrictInteger(record->recordY);
  return QPoint(x, y);
}

void ShowShapeProperties(EditorState& state, OverlayObject* shape) {
  PropertyPanel& panel = state.panel;
  if (!shape) {
    EmptyBounds(panel);
    return;
  }
  panel.caption.Set(shape->title + kCaptionSuffix);
  ShowBounds(panel, shape->bounds);

  OverlayObject* label = shape->companion(kLabelSuffix);
  const OverlayObject* offset = shape->companion(kOffsetSuffix);
  const OverlayObject* align = shape->companion(kAlignSuffix);
  const OverlayObject* menuOffset = shape->companion(kMenuOffsetSuffix);

  if (offset) {
    panel.xOffset.Set(offset->text());
    panel.yOffset.Set(offset->recordY);
  } else {
    panel.xOffset.Set(QString());
    panel.yOffset.Set(QString());
  }

  if (label) {
    if (state.objectBox.fonts)
      ShowLabelText(state, *label);
    ShowTextEnable(state, *label);
  } else {
    state.window.disableTextControls();
  }

  if (label) {
    // Without an alignment the label is centred and the offsets are not applied.
    if (align) {
      const int y = StrictInteger(panel.yOffset.value());
      const int x = StrictInteger(panel.xOffset.value());
      label->bounds.moveTop(LabelAlignTop(*shape, *label, y));
      label->bounds.moveLeft(LabelAlignLeft(*shape, *label, x, align->text()));
    } else {
      label->bounds.moveTop(LabelAlignTop(*shape, *label, 0));
      label->bounds.moveLeft(LabelAlignLeft(*shape, *label, 0, QString()));
    }
  }

  if (menuOffset) {
    const QPoint origin = MenuOrigin(*shape);
    panel.left.Set(Decimal(shape->bounds.left() - origin.x()));
    panel.top.Set(Decimal(shape->bounds.top() - origin.y()));
  }
}

void ShowImageProperties(EditorState& state, OverlayObject* image) {
  PropertyPanel& panel = state.panel;
  if (!image) {
    EmptyBounds(panel);
    return;
  }
  panel.caption.Set(image->title + kCaptionSuffix);
  ShowBounds(panel, image->bounds);
  panel.xOffset.Set(Decimal(state.currentXOffset));
  panel.yOffset.Set(Decimal(state.currentYOffset));
  state.window.disableTextControls();
}

}  // namespace pavona
