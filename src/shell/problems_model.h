// The problems of a skin check as the Problems list shows them: one row per page holding
// problems, with the page's problems below it.
#pragma once

#include <QStandardItemModel>
#include <vector>

#include "check/skin_problem.h"

namespace pavona {

class ProblemsModel : public QStandardItemModel {
 public:
  // What a problem's row holds beside its texts.
  static constexpr int kPageKeyRole = Qt::UserRole + 1;     // "Screen_9"
  static constexpr int kObjectPathRole = Qt::UserRole + 2;  // "SCREENS_RADIO_BUTTONS_BUTTON3"

  enum Column { SeverityColumn, ElementColumn, LineColumn, MessageColumn, ColumnCount };

  explicit ProblemsModel(QObject* parent = nullptr);

  // Replaces the rows: pages in the order of the problems, each problem under its page.
  void SetProblems(const std::vector<SkinProblem>& problems);
};

}  // namespace pavona
