/*
 * Builds rows of mixer channel copies from the page element's MIXERSPACE value. Each channel row
 * of the page gets a number of copies of its channel shape. Each copy is made from the one before
 * it, takes its attributes and bounds, and moves one spacing to the right. It also gets copies of
 * its forerunner's label, offset record and alignment record. The original shape and its label are
 * bound to DragChannel, and the copies and their labels to DragChannelSpacing.
 */
#include "editing/mixer_copies.h"

#include <string>

#include "document/skin_document.h"
#include "document/value_text.h"
#include "editing/mixer_pages.h"
#include "editing/selection.h"
#include "overlay/object_names.h"

namespace pavona {

namespace {

// A label or record of source, copied for the copy named copyName and moved by spacing.
void CopyCompanion(OverlayModel& canvas, const OverlayObject* source, OverlayObject& copy,
                   const QString& suffix, int spacing, bool placed) {
  // A source without this companion leaves the copy without one.
  if (!source)
    return;
  // The companion is named after the copy and owned by it.
  OverlayObject* companion = canvas.Create(source->kind(), copy.name + suffix, &copy);
  CopyAttributes(*source, *companion);
  // This is done after CopyAttributes because that call sets the bounds last.
  companion->bounds.translate(spacing, 0);
  if (placed)
    canvas.Place(companion);
}

}  // namespace

void CopyAttributes(const OverlayObject& source, OverlayObject& target) {
  target.title = source.title;
  target.textEnableState = source.textEnableState;
  target.recordY = source.recordY;
  target.elementPath = source.elementPath;
  target.visible = source.visible;
  target.enabled = source.enabled;
  target.showTooltip = source.showTooltip;
  target.transparent = source.transparent;
  target.bindings = source.bindings;
  target.textColour = source.textColour;
  target.setFont(source.font());
  target.setText(source.text());
  if (!source.picture().isNull())
    target.setPicture(source.picture());
  // Last: text, font and picture size the object, the source's bounds hold.
  target.bounds = source.bounds;
}

void CreateChannelCopies(EditorState& state, int spacing, int count, OverlayObject& channelShape) {
  OverlayModel& canvas = state.canvas;
  const QString base = channelShape.name;
  const OverlayObject* source = &channelShape;
  // Because each copy starts from its forerunner, the offsets add up: with a spacing of 60 and a
  // count of 3, the copies sit 60, 120 and 180 pixels right of the channel shape. A count below 1
  // makes no copies.
  for (int n = 1; n <= count; ++n) {
    const OverlayObject* label = source->companion(kLabelSuffix);
    const OverlayObject* align = source->companion(kAlignSuffix);
    const OverlayObject* offset = source->companion(kOffsetSuffix);

    OverlayObject* copy =
        canvas.Create(ObjectKind::ChannelCopy, base + kCopySuffix + QString::number(n));
    CopyAttributes(*source, *copy);
    copy->bounds.translate(spacing, 0);
    // Placed with its element path, by which it takes the marks the user gave its forerunner.
    canvas.Place(copy);
    copy->bindings.move = MouseHandler::DragChannelSpacing;

    CopyCompanion(canvas, label, *copy, kLabelSuffix, spacing, true);
    if (OverlayObject* copyLabel = copy->companion(kLabelSuffix))
      copyLabel->bindings.move = MouseHandler::DragChannelSpacing;
    CopyCompanion(canvas, offset, *copy, kOffsetSuffix, spacing, false);
    // The alignment record is never placed and keeps its place: only its text matters.
    CopyCompanion(canvas, align, *copy, kAlignSuffix, 0, false);

    copy->visible = true;
    // The next copy, its label and its records are taken from this copy.
    source = copy;
  }
}

void MakeChannelRow(EditorState& state, int count, OverlayObject* channelShape) {
  pugi::xml_node page = PageElement(state);
  std::string spacingText;
  // MIXERSPACE is read only when the markup mentions it. When it is missing or empty, or there is
  // no channel shape, no copies are made and no bindings change.
  if (ElementMarkup(page).find("MIXERSPACE") != std::string::npos)
    spacingText = ReadValue(page, "MIXERSPACE");
  if (spacingText.empty() || !channelShape)
    return;
  // A MIXERSPACE value that is not a whole number throws SkinError here, before any binding is
  // changed.
  const int spacing = StrToIntStrict(spacingText);
  channelShape->bindings.move = MouseHandler::DragChannel;
  if (OverlayObject* label = channelShape->companion(kLabelSuffix))
    label->bindings.move = MouseHandler::DragChannel;
  CreateChannelCopies(state, spacing, count, *channelShape);
}

void MakeMixerCopies(EditorState& state) {
  // Rows whose shape is not found pass nullptr, which MakeChannelRow skips.
  for (const ChannelRow& row : ChannelRowsOf(state.pageKey))
    MakeChannelRow(state, row.copies, state.canvas.FindCanvasOwned(row.shapeName));
}

}  // namespace pavona
