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
  QPalette canvas = palette();
  canvas.setColor(QPalette::Window, kCanvasColour);
  canvas.setColor(QPalette::WindowText, kCanvasTextColour);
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

void PageArea::paintOn(QPainter& painter, const QRegion& area) const {
  PaintPage(painter, area, picture_, &model_, palette().color(QPalette::Window),
            palette().color(QPalette::WindowText));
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
    // The object's name, and the element it stands for.
    if (object && object->showTooltip && !object->title.isEmpty())
      QToolTip::showText(help->globalPos(),
                         object->elementPath.isEmpty() || object->elementPath == object->title
                             ? object->title
                             : object->title + QLatin1Char('\n') + object->elementPath,
                         this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace pavona
