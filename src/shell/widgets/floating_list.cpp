/*
 * Keeps the dock hidden until it is first shown, and floats it only on that first show.
 */
#include "shell/widgets/floating_list.h"

namespace pavona {

FloatingList::FloatingList(const QString& title, QWidget* parent) : QDockWidget(title, parent) {
  hide();
}

void FloatingList::setVisible(bool visible) {
  // Later shows skip this, so a list the user docked stays docked.
  if (visible && !floated_) {
    floated_ = true;
    setFloating(true);
  }
  QDockWidget::setVisible(visible);
}

}  // namespace pavona
