#include "overlay/widgets/page_area.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "overlay/selection_handles.h"

namespace pavona {

namespace {

const QColor kMarkColour(0, 150, 255);
// The other selected objects' frames, lighter than the key object's.
const QColor kOtherMarkColour(120, 200, 255);
// Snapping guides: a colour that stands out from pages and selection marks.
const QColor kGuideColour(255, 0, 200);
// Dashes four pixels long with gaps of two along any row or column of the panel.
const QBrush& DashBrush() {
  static const QBrush brush = [] {
    QImage dashes(6, 6, QImage::Format_ARGB32_Premultiplied);
    dashes.fill(Qt::transparent);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        if ((x + y) % 6 < 4)
          dashes.setPixelColor(x, y, kOtherMarkColour);
    return QBrush(dashes);
  }();
  return brush;
}

// The dashed outline a one-pixel pen would draw around frame, filled side by side with the
// dash brush: the raster engine fills it far faster than it strokes a dashed pen, and a drag
// of hundreds of selected objects paints every frame at each step.
void FillDashedFrame(QPainter& painter, const QRect& frame) {
  const QBrush& dashes = DashBrush();
  const int right = frame.left() + frame.width();
  const int bottom = frame.top() + frame.height();
  painter.fillRect(QRect(frame.left(), frame.top(), frame.width() + 1, 1), dashes);
  painter.fillRect(QRect(frame.left(), bottom, frame.width() + 1, 1), dashes);
  painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height() + 1), dashes);
  painter.fillRect(QRect(right, frame.top(), 1, frame.height() + 1), dashes);
}

// A rubber band spanning fewer page pixels than this each way is a click.
constexpr int kBandThreshold = 3;

// Scroll bar pixels a line of the wheel scrolls.
constexpr int kLineStep = 20;

}  // namespace

PageArea::PageArea(OverlayModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      across_(new QScrollBar(Qt::Horizontal, this)),
      down_(new QScrollBar(Qt::Vertical, this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  QPalette canvas = palette();
  canvas.setColor(QPalette::Window, kCanvasColour);
  canvas.setColor(QPalette::WindowText, kCanvasTextColour);
  setPalette(canvas);
  for (QScrollBar* bar : {across_, down_}) {
    bar->setObjectName(bar == across_ ? QStringLiteral("PageScrollAcross")
                                      : QStringLiteral("PageScrollDown"));
    bar->setPalette(QApplication::palette());
    bar->setSingleStep(kLineStep);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      takeScrollFromBars();
      update();
    });
  }
  // A page's build changes the model once for each of its hundreds of objects: after the
  // first, the whole page is already stale and its paint asked for.
  model_.onChanged = [this] {
    if (wholePageAsked_)
      return;
    stale_ = QRegion(QRect(QPoint(0, 0), pageSize()));
    wholePageAsked_ = true;
    update();
  };
}

// The model may outlive the panel: it must not call back into a destroyed widget.
PageArea::~PageArea() {
  model_.onChanged = nullptr;
}

void PageArea::setPagePicture(const QImage& picture) {
  picture_ = picture;
  stale_ = QRegion(QRect(QPoint(0, 0), pageSize()));
  layoutScrollBars();
  update();
}

void PageArea::setPageSize(const QSize& size) {
  pageSize_ = size;
  layoutScrollBars();
  update();
}

QSize PageArea::pageSize() const {
  if (pageSize_.isValid())
    return pageSize_;
  return QSize(kPictureLeft + picture_.width(), kPictureTop + picture_.height());
}

void PageArea::setZoom(double factor, const QPointF& viewPosition) {
  factor = ClampZoom(factor);
  if (factor == view_.factor)
    return;
  const QPointF pagePoint = (viewPosition + QPointF(view_.scroll)) / view_.factor;
  view_.factor = factor;
  layoutScrollBars();
  setScrollOffset(PageView::ScrollKeeping(pagePoint, viewPosition, factor));
  update();
  emit zoomChanged(factor);
}

void PageArea::setZoom(double factor) {
  setZoom(factor, QRectF(viewRect()).center());
}

void PageArea::zoomIn() {
  setZoom(ZoomInStep(zoom()));
}

void PageArea::zoomOut() {
  setZoom(ZoomOutStep(zoom()));
}

void PageArea::fitPage() {
  // Fitted, the page needs no scroll bars: measure the whole panel.
  setZoom(FitZoom(pageSize(), size()), QPointF(0, 0));
  setScrollOffset(QPoint(0, 0));
}

void PageArea::setScrollOffset(const QPoint& offset) {
  // The bars keep the offset in range; a hidden bar's offset is 0.
  across_->setValue(offset.x());
  down_->setValue(offset.y());
  takeScrollFromBars();
  update();
}

void PageArea::takeScrollFromBars() {
  view_.scroll =
      QPoint(across_->isHidden() ? 0 : across_->value(), down_->isHidden() ? 0 : down_->value());
}

QRect PageArea::viewRect() const {
  return QRect(0, 0, width() - (down_->isHidden() ? 0 : down_->width()),
               height() - (across_->isHidden() ? 0 : across_->height()));
}

QPoint PageArea::screenInPagePixels(const QPointF& globalPosition) const {
  return QPoint(static_cast<int>(std::floor(globalPosition.x() / view_.factor)),
                static_cast<int>(std::floor(globalPosition.y() / view_.factor)));
}

QRegion PageArea::panelArea(const QRegion& pageArea) const {
  QRegion area;
  for (const QRect& r : pageArea)
    area += view_.ToView(r).adjusted(-kMarkReach, -kMarkReach, kMarkReach, kMarkReach);
  return area & viewRect();
}

void PageArea::updatePage(const QRegion& pageArea) {
  stale_ += pageArea;
  update(panelArea(pageArea));
}

void PageArea::layoutScrollBars() {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize page = pageSize();
  const int contentWidth = static_cast<int>(std::ceil(page.width() * view_.factor));
  const int contentHeight = static_cast<int>(std::ceil(page.height() * view_.factor));
  bool needAcross = contentWidth > width();
  bool needDown = contentHeight > height();
  // Each bar takes room from the other direction.
  needAcross = needAcross || (needDown && contentWidth > width() - extent);
  needDown = needDown || (needAcross && contentHeight > height() - extent);
  const int viewWidth = width() - (needDown ? extent : 0);
  const int viewHeight = height() - (needAcross ? extent : 0);
  across_->setGeometry(0, height() - extent, viewWidth, extent);
  down_->setGeometry(width() - extent, 0, extent, viewHeight);
  across_->setRange(0, std::max(0, contentWidth - viewWidth));
  down_->setRange(0, std::max(0, contentHeight - viewHeight));
  across_->setPageStep(viewWidth);
  down_->setPageStep(viewHeight);
  across_->setVisible(needAcross);
  down_->setVisible(needDown);
  takeScrollFromBars();
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutScrollBars();
}

void PageArea::refreshPage(const QRegion& pageArea) const {
  wholePageAsked_ = false;
  const QSize size = pageSize();
  if (page_.size() != size) {
    page_ = QImage(size, QImage::Format_RGB32);
    stale_ = QRegion(page_.rect());
  }
  const QRegion paint = stale_ & pageArea;
  if (paint.isEmpty())
    return;
  PaintPage(page_, QPoint(0, 0), paint, picture_, &model_, palette().color(QPalette::Window),
            palette().color(QPalette::WindowText));
  stale_ -= paint;
}

void PageArea::paintOn(QPainter& painter, const QRegion& area) const {
  painter.save();
  painter.setClipRegion(area);
  const QRect whole(QPoint(0, 0), pageSize());
  // The page's opaque picture covers its own view: only what lies around it is filled (a
  // pixel's margin left for the edges a fractional zoom rounds).
  const QRegion covered(view_.ToView(whole).adjusted(1, 1, -1, -1));
  for (const QRect& r : area - covered)
    painter.fillRect(r, palette().color(QPalette::Window));
  QRegion pageArea;
  for (const QRect& r : area)
    pageArea += view_.ToPage(r) & whole;
  refreshPage(pageArea);
  painter.translate(-view_.scroll);
  painter.scale(view_.factor, view_.factor);
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        SmoothAt(view_.factor, painter.device()->devicePixelRatioF()));
  for (const QRect& r : pageArea)
    painter.drawImage(r, page_, r);
  painter.restore();
  painter.save();
  painter.setClipRegion(area);
  paintSelection(painter);
  paintRubberBand(painter);
  paintGuides(painter);
  painter.restore();
}

void PageArea::paintSelection(QPainter& painter) const {
  const OverlayObject* selected = model_.selected();
  if (!selected)
    return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  for (const OverlayObject* other : model_.selection())
    if (other != selected && other->isShown())
      FillDashedFrame(painter, SelectionFrame(view_.ToView(other->bounds.normalized())));
  if (!selected->isShown())
    return;
  const QRect objectView = view_.ToView(selected->bounds.normalized());
  painter.setPen(QPen(kMarkColour, 0));  // cosmetic: one pixel at any zoom
  painter.drawRect(SelectionFrame(objectView));
  if (selected->locked)
    return;  // a locked object offers no handles to size it
  for (const SelectionHandle& handle : SelectionHandles(objectView)) {
    painter.fillRect(handle.area, Qt::white);
    painter.drawRect(handle.area.adjusted(0, 0, -1, -1));
  }
}

QRect PageArea::rubberBand() const {
  return banding_ ? QRect(bandStart_, bandEnd_).normalized() : QRect();
}

void PageArea::paintRubberBand(QPainter& painter) const {
  if (!banding_)
    return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kMarkColour, 0, Qt::DashLine));
  painter.setBrush(QColor(kMarkColour.red(), kMarkColour.green(), kMarkColour.blue(), 40));
  painter.drawRect(view_.ToView(rubberBand()));
}

void PageArea::setGuides(const std::vector<QLine>& pageLines) {
  if (pageLines == guides_)
    return;
  QRegion changed = guideArea();
  guides_ = pageLines;
  changed += guideArea();
  update(changed);
}

QRegion PageArea::guideArea() const {
  QRegion area;
  for (const QLine& line : guides_)
    area += QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
  return panelArea(area);
}

void PageArea::paintGuides(QPainter& painter) const {
  if (guides_.empty())
    return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kGuideColour, 0));  // cosmetic: one pixel at any zoom
  for (const QLine& line : guides_)
    painter.drawLine(view_.ToView(QPointF(line.p1())), view_.ToView(QPointF(line.p2())));
}

void PageArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintOn(painter, event->region() & viewRect());
}

QImage PageArea::render() const {
  QImage image(size(), QImage::Format_RGB32);
  stale_ = QRegion(QRect(QPoint(0, 0), pageSize()));
  renderArea(image, QRegion(rect()));
  return image;
}

void PageArea::renderArea(QImage& image, const QRegion& area) const {
  for (const QRect& r : area)
    stale_ += view_.ToPage(r);
  QPainter painter(&image);
  paintOn(painter, area);
}

void PageArea::dispatch(OverlayObject* object, MouseHandler handler, QMouseEvent* event) {
  if (object && handler != MouseHandler::None && onObjectMouse)
    onObjectMouse(*object, handler, *event);
}

int PageArea::handleAt(const QPoint& panelPosition) const {
  const OverlayObject* selected = model_.selected();
  if (!selected || !selected->isShown() || selected->locked || !selected->isShape())
    return kNoEdge;
  return HandleAt(view_.ToView(selected->bounds.normalized()), panelPosition);
}

void PageArea::showHandlePointer(int edges) {
  switch (edges) {
    case kLeftEdge | kTopEdge:
    case kRightEdge | kBottomEdge:
      setCursor(Qt::SizeFDiagCursor);
      break;
    case kRightEdge | kTopEdge:
    case kLeftEdge | kBottomEdge:
      setCursor(Qt::SizeBDiagCursor);
      break;
    case kLeftEdge:
    case kRightEdge:
      setCursor(Qt::SizeHorCursor);
      break;
    case kTopEdge:
    case kBottomEdge:
      setCursor(Qt::SizeVerCursor);
      break;
    default:
      unsetCursor();
  }
}

void PageArea::mousePressEvent(QMouseEvent* event) {
  const int edges = handleAt(event->position().toPoint());
  if (edges != kNoEdge && onHandleMouse) {
    OverlayObject* selected = model_.selected();
    captured_ = selected->id();
    capturedEdges_ = edges;
    onHandleMouse(*selected, edges, *event);
    return;
  }
  OverlayObject* object = model_.TopmostAt(toPage(event->position()));
  captured_ = object ? object->id() : 0;
  if (object) {
    dispatch(object, object->bindings.press, event);
    return;
  }
  if (event->button() == Qt::LeftButton) {
    banding_ = true;
    bandStart_ = bandEnd_ = toPage(event->position());
  }
}

void PageArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pagePoint = toPage(event->position());
  if (QRect(QPoint(0, 0), pageSize()).contains(pagePoint))
    emit pointerOverPage(pagePoint);
  else
    emit pointerLeftPage();
  OverlayObject* object = model_.FindById(captured_);
  if (object && capturedEdges_ != kNoEdge) {
    if (onHandleMouse)
      onHandleMouse(*object, capturedEdges_, *event);
    return;
  }
  if (banding_) {
    bandEnd_ = pagePoint;
    update();
    return;
  }
  // Moves go to the object that took the press, even outside its bounds.
  if (object) {
    dispatch(object, object->bindings.move, event);
    return;
  }
  showHandlePointer(handleAt(event->position().toPoint()));
}

void PageArea::mouseReleaseEvent(QMouseEvent* event) {
  OverlayObject* object = model_.FindById(captured_);
  const int edges = capturedEdges_;
  captured_ = 0;
  capturedEdges_ = kNoEdge;
  if (banding_) {
    bandEnd_ = toPage(event->position());
    const QRect band = rubberBand();
    banding_ = false;
    update();
    // A click on the page alone leaves the selection as it is.
    const bool click = band.width() < kBandThreshold && band.height() < kBandThreshold;
    if (!click && onRubberBand)
      onRubberBand(band, event->modifiers());
    return;
  }
  if (object && edges != kNoEdge) {
    if (onHandleMouse)
      onHandleMouse(*object, edges, *event);
    return;
  }
  // The handler may destroy the object (the menu rebuild does); nothing touches it after.
  if (object)
    dispatch(object, object->bindings.release, event);
}

void PageArea::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  if (event->modifiers().testFlag(Qt::ControlModifier)) {
    // Zooms about the pointer.
    if (delta.y() != 0)
      setZoom(delta.y() > 0 ? ZoomInStep(zoom()) : ZoomOutStep(zoom()), event->position());
    event->accept();
    emit pointerOverPage(toPage(event->position()));
    return;
  }
  const bool across = delta.y() == 0 || event->modifiers().testFlag(Qt::ShiftModifier);
  QScrollBar* bar = across ? across_ : down_;
  const int steps = across && delta.x() != 0 ? delta.x() : delta.y();
  if (!bar->isHidden())
    bar->setValue(bar->value() - steps * QApplication::wheelScrollLines() * kLineStep / 120);
  event->accept();
  // Another page pixel lies under the pointer now.
  emit pointerOverPage(toPage(event->position()));
}

void PageArea::leaveEvent(QEvent* event) {
  emit pointerLeftPage();
  QWidget::leaveEvent(event);
}

bool PageArea::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const OverlayObject* object = model_.TopmostAt(toPage(QPointF(help->pos())));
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
