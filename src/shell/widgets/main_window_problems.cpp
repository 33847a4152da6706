// The main window's Problems dock: View, Problems and Check Skin, the check run on a thread
// of its own over a copy of the working document, and the page and object of a problem shown.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeView>

#include "editing/property_display.h"
#include "session/guarded.h"
#include "session/page_keys.h"
#include "shell/problems_model.h"
#include "shell/skin_check_run.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/problems_dock.h"
#include "shell/widgets/thumbnail_strip.h"

namespace pavona {

namespace {

// The shape or picture of the page shown that stands for the element path, at any depth.
template <typename Objects>
OverlayObject* ObjectOfElement(const Objects& objects, const QString& elementPath) {
  for (const auto& each : objects) {
    OverlayObject* object = &*each;
    const bool selectable = object->kind() == ObjectKind::ButtonShape || object->isImage();
    if (selectable && object->elementPath.section(u',', 0, 0) == elementPath)
      return object;
    if (OverlayObject* owned = ObjectOfElement(object->owned(), elementPath))
      return owned;
  }
  return nullptr;
}

}  // namespace

void MainWindow::CreateProblemsDock() {
  MainWindowControls& c = controls_;
  auto* model = new ProblemsModel(this);
  c.problemsDock = new ProblemsDock(*model, this);
  // The window keeps its fixed size: the list floats beside it once shown.
  addDockWidget(Qt::BottomDockWidgetArea, c.problemsDock);
  checkRun_ = new SkinCheckRun(this);
  c.problemCount = new QLabel(this);
  c.problemCount->setObjectName(QStringLiteral("ProblemCount"));
  statusBar()->addPermanentWidget(c.problemCount);

  // File, Edit, View, as in every editor; the Template menu stays last.
  c.viewMenu = new QMenu(QStringLiteral("&View"), this);
  menuBar()->insertMenu(c.templateMenu->menuAction(), c.viewMenu);
  c.viewMenu->setObjectName(QStringLiteral("ViewMenu"));
  c.problemsAction = c.problemsDock->toggleViewAction();
  c.problemsAction->setText(QStringLiteral("&Problems"));
  c.viewMenu->addAction(c.problemsAction);
  c.checkSkinAction = c.viewMenu->addAction(QStringLiteral("&Check Skin"));
  c.checkSkinAction->setObjectName(QStringLiteral("CheckSkin"));

  connect(c.checkSkinAction, &QAction::triggered, this, &MainWindow::CheckSkin);
  connect(c.problemsDock, &ProblemsDock::checkRequested, this, &MainWindow::CheckSkin);
  connect(c.problemsDock, &ProblemsDock::problemChosen, this,
          [this](const QString& key, const QString& objectPath) {
            RunGuarded(prompts_, [&] { ShowProblem(key, objectPath); });
          });
  // Opening the list checks the skin shown, when the list holds another's problems or none.
  connect(c.problemsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && checkRun_->checkedFile() != state_.skinFileName)
      CheckSkin();
  });
  connect(checkRun_, &SkinCheckRun::progressed, c.problemsDock, &ProblemsDock::ShowProgress);
  connect(checkRun_, &SkinCheckRun::finished, this, [this, model] {
    const SkinCheckResult& result = checkRun_->result();
    model->SetProblems(result.problems);
    const QString summary =
        checkRun_->failure().isEmpty()
            ? QString::fromStdString(ProblemsSummary(result.problems, result.pagesChecked))
            : checkRun_->failure();
    controls_.problemsDock->ShowFinished(summary);
    controls_.problemCount->setText(summary);
    emit skinChecked();
  });
}

void MainWindow::CheckSkin() {
  if (!state_.document.IsLoaded() || checkRun_->IsRunning())
    return;
  controls_.problemsDock->show();
  controls_.problemsDock->ShowProgress(0, 1);
  // The working document, unsaved changes and all, is what the designer sees.
  checkRun_->Start(state_.skinFileName, state_.document.SavedBytes());
}

bool MainWindow::ShowProblem(const QString& pageKey, const QString& objectPath) {
  if (checkRun_->checkedFile() != state_.skinFileName)
    return false;  // the problems of a skin no longer open
  PageThumbnail* thumbnail =
      FindThumbnail(IsScreenKey(pageKey) ? *controls_.screensTab : *controls_.dialogsTab, pageKey);
  if (!thumbnail)
    return false;
  controls_.pageTabs->setCurrentWidget(IsScreenKey(pageKey) ? controls_.screensTab
                                                            : controls_.dialogsTab);
  ShowThumbnailPage(thumbnail);
  OverlayObject* object =
      objectPath.isEmpty() ? nullptr : ObjectOfElement(state_.canvas.CanvasOwned(), objectPath);
  if (!object)
    return state_.pageKey == pageKey;
  // Selected as a press selects it, without starting a drag.
  state_.canvas.setSelected(object);
  DisableTextControls();
  if (object->isImage())
    ShowImageProperties(state_, object);
  else
    ShowShapeProperties(state_, object);
  state_.canvas.NotifyChanged();
  return true;
}

}  // namespace pavona
