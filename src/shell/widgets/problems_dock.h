// The Problems dock: the problems of the last skin check grouped by page, the Check Skin
// button and the check's progress. A double-click on a problem asks to show it.
#pragma once

#include "shell/widgets/floating_list.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace pavona {

class ProblemsModel;

class ProblemsDock : public FloatingList {
  Q_OBJECT

 public:
  explicit ProblemsDock(ProblemsModel& model, QWidget* parent = nullptr);

  QTreeView* view() const { return view_; }
  QPushButton* checkButton() const { return checkButton_; }
  QProgressBar* progressBar() const { return progress_; }

  // The check is running and has done that many of total pages.
  void ShowProgress(int done, int total);
  // The check ended: the problems are in the model; summary says how many.
  void ShowFinished(const QString& summary);

 signals:
  void checkRequested();
  // A problem's row was double-clicked; objectPath is empty for a problem of no object.
  void problemChosen(const QString& pageKey, const QString& objectPath);

 private:
  QTreeView* view_;
  QPushButton* checkButton_;
  QProgressBar* progress_;
  QLabel* summary_;
};

}  // namespace pavona
