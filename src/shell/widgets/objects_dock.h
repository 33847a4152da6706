// The Objects dock: the page's objects as a tree by element path, a box that filters them by
// name, and each object's Hide and Lock boxes. A click on an object's name asks to select it,
// one on a box to toggle the mark; the rows of the selected objects are marked as the window
// tells it.
#pragma once

#include <cstdint>
#include <vector>
#include "shell/widgets/floating_list.h"

class QLineEdit;
class QSortFilterProxyModel;
class QTreeView;

namespace pavona {

class ObjectsModel;

class ObjectsDock : public FloatingList {
  Q_OBJECT

 public:
  explicit ObjectsDock(QWidget* parent = nullptr);

  ObjectsModel& model() const { return *model_; }
  QTreeView* view() const { return view_; }
  QLineEdit* filterBox() const { return filter_; }

  // Marks the rows of these objects (the key object first: the current row, scrolled to) and
  // no others. Only marks: nothing is asked of the window.
  void ShowSelection(const std::vector<std::uint64_t>& ids);
  // The objects of the rows the filter lets through, top to bottom.
  std::vector<std::uint64_t> ShownObjects() const;
  // Opens every group, after the rows were built anew.
  void ExpandAll();

 signals:
  // The left button went down on an object's name, with these keys held.
  void objectPressed(std::uint64_t id, Qt::KeyboardModifiers modifiers);
  // The left button went down on an object's Hide or Lock box (anywhere in its cell).
  void hideClicked(std::uint64_t id);
  void lockClicked(std::uint64_t id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Made first, so that it outlives the view while the dock closes.
  ObjectsModel* model_;
  QSortFilterProxyModel* proxy_;
  QTreeView* view_;
  QLineEdit* filter_;
  std::vector<std::uint64_t> selected_;  // as last shown, the key object first
};

}  // namespace pavona
