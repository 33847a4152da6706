/*
 * Rebuilds the Problems list from a list of problems. SetProblems clears the rows, then creates a
 * page row the first time a page key appears, so page rows follow the order in which their first
 * problems come, and adds each problem under its page. Each item of a problem's row carries the
 * page key and the object path. Once all rows are added, every page's text gets its problem count.
 */
#include "shell/problems_model.h"

#include <map>

namespace pavona {

ProblemsModel::ProblemsModel(QObject* parent) : QStandardItemModel(0, ColumnCount, parent) {
  setHorizontalHeaderLabels({QStringLiteral("Severity"), QStringLiteral("Element"),
                             QStringLiteral("Line"), QStringLiteral("Message")});
}

void ProblemsModel::SetProblems(const std::vector<SkinProblem>& problems) {
  removeRows(0, rowCount());
  std::map<QString, QStandardItem*> pages;
  for (const SkinProblem& problem : problems) {
    // The reference is to the map's entry, so a page row created here is found again by later
    // problems with the same key.
    QStandardItem*& page = pages[problem.pageKey];
    if (!page) {
      page = new QStandardItem(problem.pageName.empty() ? QStringLiteral("Skin")
                                                        : QString::fromStdString(problem.pageName));
      page->setData(problem.pageKey, kPageKeyRole);
      page->setEditable(false);
      QList<QStandardItem*> row{page};
      // The page row gets empty, read-only items in the other columns so that it fills every
      // column.
      for (int column = 1; column < ColumnCount; ++column) {
        row << new QStandardItem();
        row.back()->setEditable(false);
      }
      appendRow(row);
    }
    QList<QStandardItem*> row{
        new QStandardItem(QString::fromLatin1(SeverityWord(problem.severity))),
        new QStandardItem(QString::fromStdString(problem.elementPath)),
        new QStandardItem(problem.line > 0 ? QString::number(problem.line) : QString()),
        new QStandardItem(QString::fromStdString(problem.message))};
    for (QStandardItem* item : row) {
      item->setEditable(false);
      item->setData(problem.pageKey, kPageKeyRole);
      item->setData(QString::fromStdString(problem.objectPath), kObjectPathRole);
    }
    page->appendRow(row);
  }
  // Each page shows how many problems it holds.
  for (const auto& [key, page] : pages)
    page->setText(page->text() + QStringLiteral(" (%1)").arg(page->rowCount()));
}

}  // namespace pavona
