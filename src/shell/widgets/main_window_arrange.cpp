// The Arrange menu: aligning, distributing and sizing the selected objects, each command one
// undo step named after it.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "editing/arrange.h"
#include "shell/widgets/main_window.h"

namespace pavona {

namespace {

// Ctrl+Alt with a letter: no field types it, and the arrows stay the nudge's.
QKeySequence ArrangementKeys(Arrangement arrangement) {
  const auto keys = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::ALT | key); };
  switch (arrangement) {
    case Arrangement::AlignLeft:
      return keys(Qt::Key_L);
    case Arrangement::AlignCentre:
      return keys(Qt::Key_E);
    case Arrangement::AlignRight:
      return keys(Qt::Key_R);
    case Arrangement::AlignTop:
      return keys(Qt::Key_T);
    case Arrangement::AlignMiddle:
      return keys(Qt::Key_M);
    case Arrangement::AlignBottom:
      return keys(Qt::Key_B);
    case Arrangement::DistributeHorizontally:
      return keys(Qt::Key_H);
    case Arrangement::DistributeVertically:
      return keys(Qt::Key_V);
    default:
      return QKeySequence();
  }
}

}  // namespace

void MainWindow::CreateArrangeMenu() {
  MainWindowControls& c = controls_;
  c.arrangeMenu = new QMenu(QStringLiteral("&Arrange"), this);
  c.arrangeMenu->setObjectName(QStringLiteral("Arrange"));
  menuBar()->insertMenu(c.templateMenu->menuAction(), c.arrangeMenu);
  for (const Arrangement arrangement : Arrangements()) {
    // A separator between the aligning, the distributing and the sizing commands.
    if (arrangement == Arrangement::DistributeHorizontally || arrangement == Arrangement::SameWidth)
      c.arrangeMenu->addSeparator();
    QAction* action = c.arrangeMenu->addAction(ArrangementName(arrangement));
    action->setObjectName(ArrangementName(arrangement).remove(QLatin1Char(' ')));
    action->setShortcut(ArrangementKeys(arrangement));
    c.arrangeActions << action;
  }
}

void MainWindow::BindArrangeMenu() {
  const std::vector<Arrangement>& all = Arrangements();
  for (std::size_t n = 0; n < all.size(); ++n) {
    const Arrangement arrangement = all[n];
    connect(controls_.arrangeActions[static_cast<int>(n)], &QAction::triggered, this,
            [this, arrangement] {
              RunEditStep(ArrangementName(arrangement), StepMerge{},
                          [&] { Arrange(state_, arrangement); });
            });
  }
}

}  // namespace pavona
