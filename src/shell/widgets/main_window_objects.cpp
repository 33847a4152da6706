// The main window's Objects dock: View, Objects, the list following the page's objects and
// selection, a click in it selecting on the page, and its Hide and Lock boxes marking objects
// for the session.
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "overlay/widgets/page_area.h"
#include "session/guarded.h"
#include "shell/object_list_selection.h"
#include "shell/objects_model.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/objects_dock.h"

namespace pavona {

void MainWindow::CreateObjectsDock() {
  MainWindowControls& c = controls_;
  c.objectsDock = new ObjectsDock(this);
  // The window keeps its fixed size: the list floats beside it, as the Problems list does.
  addDockWidget(Qt::RightDockWidgetArea, c.objectsDock);
  c.objectsAction = c.objectsDock->toggleViewAction();
  c.objectsAction->setText(QStringLiteral("&Objects"));
  c.objectsAction->setObjectName(QStringLiteral("ShowObjects"));
  c.viewMenu->insertAction(c.problemsAction, c.objectsAction);

  objectsRefresh_ = new QTimer(this);
  objectsRefresh_->setSingleShot(true);
  objectsRefresh_->setInterval(0);
  connect(objectsRefresh_, &QTimer::timeout, this, [this] { RefreshObjectsDock(); });
  connect(c.objectsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible)
      RefreshObjectsDock();
  });
  connect(c.objectsDock, &ObjectsDock::objectPressed, this, &MainWindow::SelectFromObjectsList);
  // The marks go to the canvas, which repaints the page; the boxes follow the canvas.
  connect(c.objectsDock, &ObjectsDock::hideClicked, this, [this](std::uint64_t id) {
    if (OverlayObject* object = state_.canvas.FindById(id))
      state_.canvas.setHidden(*object, !object->hidden);
  });
  connect(c.objectsDock, &ObjectsDock::lockClicked, this, [this](std::uint64_t id) {
    if (OverlayObject* object = state_.canvas.FindById(id))
      state_.canvas.setLocked(*object, !object->locked);
  });
}

void MainWindow::BindObjectsDock() {
  // The canvas tells the page area of every change; the list hears of them too, and looks once
  // they are over (a page build makes thousands).
  OverlayModel& canvas = state_.canvas;
  canvas.onChanged = [this, paint = std::move(canvas.onChanged)] {
    if (paint)
      paint();
    if (controls_.objectsDock->isVisible() && !objectsRefresh_->isActive())
      objectsRefresh_->start();
  };
}

void MainWindow::RefreshObjectsDock() {
  ObjectsDock& dock = *controls_.objectsDock;
  if (!dock.isVisible())
    return;
  if (dock.model().Refresh(state_.canvas))
    dock.ExpandAll();
  std::vector<std::uint64_t> selected;
  for (const OverlayObject* object : state_.canvas.selection())
    selected.push_back(object->id());
  dock.ShowSelection(selected);
}

void MainWindow::SelectFromObjectsList(std::uint64_t id, Qt::KeyboardModifiers modifiers) {
  OverlayObject* chosen = state_.canvas.FindById(id);
  if (!chosen)
    return;  // the page was built again since the list was
  const ListSelect how = modifiers.testFlag(Qt::ControlModifier) ? ListSelect::Toggle
                         : modifiers.testFlag(Qt::ShiftModifier) ? ListSelect::Range
                                                                 : ListSelect::Alone;
  std::vector<OverlayObject*> listed;
  if (how == ListSelect::Range)
    for (std::uint64_t shown : controls_.objectsDock->ShownObjects())
      if (OverlayObject* object = state_.canvas.FindById(shown))
        listed.push_back(object);
  QString refusal;
  RunEdit([&] { refusal = SelectListedObject(state_, *chosen, how, listed); });
  if (!refusal.isEmpty())
    statusBar()->showMessage(refusal, kRefusalShownFor);
}

}  // namespace pavona
