#include "overlay/widgets/page_area.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace pavona {

PageArea::PageArea(OverlayModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A dark canvas: skins mostly write light text, and labels paint the canvas colour behind it.
  QPalette canvas = palette();
  canvas.setColor(QPalette::Window, QColor(0x2B, 0x2D, 0x31));
  canvas.setColor(QPalette::WindowText, QColor(0xE8, 0xEA, 0xED));
  setPalette(canvas);
  model_.onChanged = [this] { update(); };
}

// The model may outlive the panel: it must not call back into a destroyed widget.
PageArea::~PageArea() {
  model_.onChanged = nullptr;
}

void PageArea::setPagePicture(const QImage& picture) {
  picture_ = picture;
  update();
}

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
      painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, object.text());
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

void PageArea::paintOn(QPainter& painter, const QRegion& area) const {
  const QColor canvasColour = palette().color(QPalette::Window);
  const QColor textColour = palette().color(QPalette::WindowText);
  painter.setClipRegion(area);
  const QRect pictureArea(QPoint(kPictureLeft, kPictureTop), picture_.size());
  for (const QRect& r : area) {
    painter.fillRect(r, canvasColour);
    const QRect shown = r & pictureArea;
    if (!shown.isEmpty())
      painter.drawImage(shown, picture_, shown.translated(-kPictureLeft, -kPictureTop));
  }
  for (const OverlayObject* object : model_.StackingOrder())
    if (object->visible && area.intersects(object->bounds.normalized()))
      PaintOverlayObject(painter, *object, canvasColour, textColour);
}

void PageArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintOn(painter, event->region());
}

QImage PageArea::render() const {
  QImage image(size(), QImage::Format_RGB32);
  renderArea(image, QRegion(rect()));
  return image;
}

void PageArea::renderArea(QImage& image, const QRegion& area) const {
  QPainter painter(&image);
  paintOn(painter, area);
}

void PageArea::dispatch(OverlayObject* object, MouseHandler handler, QMouseEvent* event) {
  if (object && handler != MouseHandler::None && onObjectMouse)
    onObjectMouse(*object, handler, *event);
}

void PageArea::mousePressEvent(QMouseEvent* event) {
  OverlayObject* object = model_.TopmostAt(event->position().toPoint());
  captured_ = object ? object->id() : 0;
  if (object)
    dispatch(object, object->bindings.press, event);
}

void PageArea::mouseMoveEvent(QMouseEvent* event) {
  // Moves go to the object that took the press, even outside its bounds.
  if (OverlayObject* object = model_.FindById(captured_))
    dispatch(object, object->bindings.move, event);
}

void PageArea::mouseReleaseEvent(QMouseEvent* event) {
  OverlayObject* object = model_.FindById(captured_);
  captured_ = 0;
  // The handler may destroy the object (the menu rebuild does); nothing touches it after.
  if (object)
    dispatch(object, object->bindings.release, event);
}

bool PageArea::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const OverlayObject* object = model_.TopmostAt(help->pos());
    if (object && object->showTooltip && !object->title.isEmpty())
      QToolTip::showText(help->globalPos(), object->title, this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace pavona
