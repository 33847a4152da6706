#include "overlay/page_paint.h"

#include "overlay/label_text.h"

namespace pavona {

void PaintOverlayObject(QPainter& painter, const OverlayObject& object, const QColor& canvasColour,
                        const QColor& textColour) {
  const QRect r = object.bounds;
  switch (object.kind()) {
    case ObjectKind::ButtonShape:
    case ObjectKind::ChannelCopy: {
      if (r.isEmpty())
        break;  // a shape of no or negative size covers nothing
      // White AND NOT destination: the page shows through inverted; the outline is black.
      painter.save();
      painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
      painter.fillRect(r, Qt::white);
      painter.restore();
      painter.save();
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(r.adjusted(0, 0, -1, -1));
      painter.restore();
      break;
    }
    case ObjectKind::ObjectLabel:
      // Labels are not transparent: they paint their own background.
      painter.fillRect(r, canvasColour);
      painter.setFont(object.font());
      painter.setPen(object.textColour.isValid() ? object.textColour : textColour);
      painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       ShownLabelText(object.text()));
      break;
    case ObjectKind::OverlayImage:
      // An opaque picture (the menu) hides the page: its transparent parts show the canvas.
      if (!object.transparent)
        painter.fillRect(r, canvasColour);
      painter.drawImage(r.topLeft(), object.picture());
      break;
    case ObjectKind::OffsetRecord:
    case ObjectKind::AlignRecord:
    case ObjectKind::MenuOffsetRecord:
      break;  // records are never drawn
  }
}

void PaintPage(QPainter& painter, const QRegion& area, const QImage& picture,
               const OverlayModel* model, const QColor& canvasColour, const QColor& textColour) {
  painter.setClipRegion(area, Qt::IntersectClip);
  const QRect pictureArea(QPoint(kPictureLeft, kPictureTop), picture.size());
  for (const QRect& r : area) {
    painter.fillRect(r, canvasColour);
    const QRect shown = r & pictureArea;
    if (!shown.isEmpty())
      painter.drawImage(shown, picture, shown.translated(-kPictureLeft, -kPictureTop));
  }
  if (!model)
    return;
  for (const OverlayObject* object : model->StackingOrder())
    if (object->isShown() && area.intersects(object->bounds.normalized()))
      PaintOverlayObject(painter, *object, canvasColour, textColour);
}

}  // namespace pavona
