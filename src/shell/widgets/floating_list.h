// A list beside the editor's window (the problems, the page's objects): it floats, so the
// window keeps its size.
#pragma once

#include <QDockWidget>

namespace pavona {

// Starts hidden and docked, and floats the first time it is shown: making a window of its own
// (and showing and hiding it) while the editor's window is made would delay the editor's first
// picture for a list the user may never open. Once shown, the user may dock it and it stays so.
class FloatingList : public QDockWidget {
  Q_OBJECT

 public:
  FloatingList(const QString& title, QWidget* parent);

  void setVisible(bool visible) override;

 private:
  bool floated_ = false;
};

}  // namespace pavona
