#include "overlay/page_paint.h"

#include <QPainter>

#include "overlay/covered_labels.h"
#include "overlay/label_layout.h"
#include "overlay/label_text.h"
#include "overlay/shape_pixels.h"

namespace pavona {

namespace {

// What one paint of a page draws on: the painter for what the toolkit draws, the image's
// pixels (with the painted area in image pixels) for the shapes and the labels' kept pixels.
struct PageTarget {
  QPainter& painter;
  QImage& image;
  QPoint origin;
  QRegion imageArea;
};

// White AND NOT the page: the page shows through inverted; the outline is black.
void PaintShape(PageTarget& target, const QRect& r) {
  if (r.isEmpty())
    return;  // a shape of no or negative size covers nothing
  if (PaintShapePixels(target.image, r.translated(-target.origin), target.imageArea))
    return;
  QPainter& painter = target.painter;
  painter.save();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(r.adjusted(0, 0, -1, -1));
  painter.restore();
}

bool WhollyIn(const QRegion& area, const QRect& box) {
  for (const QRect& part : area)
    if (part.contains(box))
      return true;
  return false;
}

// Labels are not transparent: they paint their own background. A label whose text stays in its
// box, on an opaque background, has pixels that hang on its layout, colours and box size alone:
// those of a paint that drew it whole are kept for the next paint of a label alike.
void PaintLabel(PageTarget& target, const OverlayObject& object, const QColor& canvasColour,
                const QColor& pen) {
  QPainter& painter = target.painter;
  const QRect r = object.bounds;
  const LabelLayout* layout = object.textLayout();
  const bool keepable = layout && canvasColour.alpha() == 255 && layout->DrawsWithin(painter, r);
  if (keepable) {
    const QImage kept = layout->KeptPixels(pen, canvasColour, r.size());
    if (!kept.isNull()) {
      painter.drawImage(r.topLeft(), kept);
      return;
    }
  }
  painter.fillRect(r, canvasColour);
  painter.setPen(pen);
  if (layout && layout->Draw(painter, r)) {
    const QRect box = r.translated(-target.origin);
    if (keepable && WhollyIn(target.imageArea, box))
      layout->KeepPixels(pen, canvasColour, target.image.copy(box));
    return;
  }
  painter.setFont(object.font());
  painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   ShownLabelText(object.text()));
}

void PaintObject(PageTarget& target, const OverlayObject& object, const QColor& canvasColour,
                 const QColor& textColour) {
  QPainter& painter = target.painter;
  const QRect r = object.bounds;
  switch (object.kind()) {
    case ObjectKind::ButtonShape:
    case ObjectKind::ChannelCopy:
      PaintShape(target, r);
      break;
    case ObjectKind::ObjectLabel:
      PaintLabel(target, object, canvasColour,
                 object.textColour.isValid() ? object.textColour : textColour);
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

}  // namespace

void PaintPage(QImage& image, const QPoint& origin, const QRegion& area, const QImage& picture,
               const OverlayModel* model, const QColor& canvasColour, const QColor& textColour) {
  Q_ASSERT(image.format() == QImage::Format_RGB32);
  QPainter painter(&image);
  painter.translate(-origin);
  painter.setClipRegion(area);
  const QRect pictureArea(QPoint(kPictureLeft, kPictureTop), picture.size());
  // An opaque picture hides the canvas colour: it is filled in only around it.
  const QRegion canvasArea = picture.hasAlphaChannel() ? area : area - pictureArea;
  for (const QRect& r : canvasArea)
    painter.fillRect(r, canvasColour);
  for (const QRect& r : area) {
    const QRect shown = r & pictureArea;
    if (!shown.isEmpty())
      painter.drawImage(shown, picture, shown.translated(-kPictureLeft, -kPictureTop));
  }
  if (!model)
    return;
  PageTarget target{painter, image, origin, area.translated(-origin) & image.rect()};
  const std::vector<OverlayObject*>& order = model->StackingOrder();
  const std::vector<bool> covered = LabelsUnderLaterBoxes(order, area, canvasColour);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const OverlayObject& object = *order[i];
    if (!object.isShown() || !area.intersects(object.bounds.normalized()))
      continue;
    // A label under a later box is painted over whole, unless its text reaches out of its box.
    if (covered[i] && object.textLayout() &&
        object.textLayout()->DrawsWithin(painter, object.bounds))
      continue;
    PaintObject(target, object, canvasColour, textColour);
  }
}

}  // namespace pavona
