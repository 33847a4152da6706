// The window's side of snapping: View, Snap to Objects (remembered between sessions), the
// reach of a drag step at the present zoom, and the guides drawn across the page.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <vector>

#include "overlay/widgets/page_area.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

// An edge snaps within this many screen pixels of a line, whatever the zoom.
constexpr double kSnapScreenPixels = 6;

const QString kSnapSetting = QStringLiteral("view/snapToObjects");

}  // namespace

void MainWindow::CreateSnapAction() {
  MainWindowControls& c = controls_;
  c.viewMenu->addSeparator();
  c.snapAction = c.viewMenu->addAction(QStringLiteral("&Snap to Objects"));
  c.snapAction->setObjectName(QStringLiteral("SnapToObjects"));
  c.snapAction->setCheckable(true);
  c.snapAction->setChecked(settings_->value(kSnapSetting, true).toBool());
  connect(c.snapAction, &QAction::toggled, this,
          [this](bool on) { settings_->setValue(kSnapSetting, on); });
}

double MainWindow::SnapReach(Qt::KeyboardModifiers modifiers) const {
  if (!controls_.snapAction->isChecked() || modifiers.testFlag(Qt::AltModifier))
    return 0;
  return kSnapScreenPixels / controls_.pageArea->zoom();
}

void MainWindow::ShowSnapGuides() {
  PageArea& area = *controls_.pageArea;
  const QSize page = area.pageSize();
  std::vector<QLine> lines;
  for (const SnapGuide& guide : state_.snap.guides) {
    if (guide.orientation == Qt::Vertical)
      lines.emplace_back(guide.position, 0, guide.position, page.height());
    else
      lines.emplace_back(0, guide.position, page.width(), guide.position);
  }
  area.setGuides(lines);
}

}  // namespace pavona
