// The window's view of the page: the zoom actions of the View menu, the zoom and the pointer's
// page pixel in the status bar, the resize by the selection's handles and the window's first
// size.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <cmath>

#include "editing/dragging.h"
#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

// Room left for the window manager's title bar and borders, which are not known before the
// window is shown.
const QSize kFrameAllowance(8, 36);

QAction* AddZoomAction(QMenu& menu, const char* name, const QString& text,
                       const QKeySequence& keys) {
  QAction* action = menu.addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  return action;
}

QString ZoomText(double factor) {
  return QString::number(std::lround(factor * 100)) + QLatin1Char('%');
}

}  // namespace

void MainWindow::CreateZoomActions() {
  MainWindowControls& c = controls_;
  QMenu& view = *c.viewMenu;
  view.addSeparator();
  c.zoomInAction = AddZoomAction(view, "ZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn);
  c.zoomOutAction =
      AddZoomAction(view, "ZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut);
  c.actualSizeAction = AddZoomAction(view, "ActualSize", QStringLiteral("&Actual Size"),
                                     QKeySequence(Qt::CTRL | Qt::Key_0));
  c.fitPageAction = AddZoomAction(view, "FitPage", QStringLiteral("&Fit Page"),
                                  QKeySequence(Qt::CTRL | Qt::Key_9));

  c.pointerPosition = new QLabel(this);
  c.pointerPosition->setObjectName(QStringLiteral("PointerPosition"));
  statusBar()->addPermanentWidget(c.pointerPosition);
  c.zoomFactor = new QLabel(ZoomText(1.0), this);
  c.zoomFactor->setObjectName(QStringLiteral("ZoomFactor"));
  statusBar()->addPermanentWidget(c.zoomFactor);
}

void MainWindow::ConnectPageView() {
  MainWindowControls& c = controls_;
  PageArea* area = c.pageArea;
  connect(c.zoomInAction, &QAction::triggered, area, &PageArea::zoomIn);
  connect(c.zoomOutAction, &QAction::triggered, area, &PageArea::zoomOut);
  connect(c.actualSizeAction, &QAction::triggered, area,
          [area] { area->setZoom(1.0, QPointF(0, 0)); });
  connect(c.fitPageAction, &QAction::triggered, area, &PageArea::fitPage);
  connect(area, &PageArea::zoomChanged, c.zoomFactor,
          [label = c.zoomFactor](double factor) { label->setText(ZoomText(factor)); });
  connect(area, &PageArea::pointerOverPage, c.pointerPosition,
          [label = c.pointerPosition](const QPoint& at) {
            label->setText(QStringLiteral("x %1, y %2").arg(at.x()).arg(at.y()));
          });
  connect(area, &PageArea::pointerLeftPage, c.pointerPosition,
          [label = c.pointerPosition] { label->clear(); });
  area->onHandleMouse = [this](OverlayObject& shape, int edges, QMouseEvent& event) {
    HandleHandleMouse(shape, edges, event);
  };
}

void MainWindow::HandleHandleMouse(OverlayObject& shape, int edges, QMouseEvent& event) {
  const QPoint at = controls_.pageArea->toPage(event.position());
  state_.snap.reach = SnapReach(event.modifiers());
  RunEdit([&] {
    switch (event.type()) {
      case QEvent::MouseButtonPress:
        handleDrag_ = PressHandle(state_, shape, edges, at);
        break;
      case QEvent::MouseMove:
        // A move with no button held ends the drag, as on an object.
        if (event.buttons() == Qt::NoButton)
          EndDrag(state_);
        else
          DragHandle(state_, shape, handleDrag_, at);
        break;
      case QEvent::MouseButtonRelease:
        EndDrag(state_);
        break;
      default:
        break;
    }
  });
  ShowSnapGuides();
}

void MainWindow::ChooseFirstSize() {
  const QSize bars(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  const QSize wanted = kDefaultClient + bars;
  resize(wanted);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QSize room = screen->availableGeometry().size() - kFrameAllowance;
  // A screen that cannot hold even the smallest window gets the default: shrinking would not
  // make it fit. One too low for the default gets all of its room, the page area the wider.
  const QSize smallest = kSmallestClient + bars;
  if (room.width() < smallest.width() || room.height() < smallest.height())
    return;
  if (room.height() < wanted.height())
    resize(room);
}

}  // namespace pavona
