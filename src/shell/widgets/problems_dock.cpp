/*
 * Builds the Problems dock: a top bar with the Check Skin button, a progress bar and a summary
 * label, over a tree that shows the ProblemsModel passed in. The model is held only by reference,
 * so it must outlive the dock. While a check runs, ShowProgress disables the button and shows the
 * bar in place of the summary. ShowFinished restores the summary and the button and then lays out
 * the results.
 */
#include "shell/widgets/problems_dock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "shell/problems_model.h"

namespace pavona {

ProblemsDock::ProblemsDock(ProblemsModel& model, QWidget* parent)
    : FloatingList(QStringLiteral("Problems"), parent) {
  setObjectName(QStringLiteral("ProblemsDock"));
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  auto* bar = new QHBoxLayout();
  checkButton_ = new QPushButton(QStringLiteral("Check Skin"), client);
  checkButton_->setObjectName(QStringLiteral("CheckSkinButton"));
  progress_ = new QProgressBar(client);
  progress_->setObjectName(QStringLiteral("CheckProgress"));
  // Hidden until ShowProgress first runs, so before any check the bar holds only the button and an
  // empty summary.
  progress_->hide();
  summary_ = new QLabel(client);
  summary_->setObjectName(QStringLiteral("ProblemsSummary"));
  bar->addWidget(checkButton_);
  bar->addWidget(progress_, 1);
  bar->addWidget(summary_, 1);
  layout->addLayout(bar);

  view_ = new QTreeView(client);
  view_->setObjectName(QStringLiteral("ProblemsView"));
  view_->setModel(&model);
  view_->setUniformRowHeights(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->header()->setStretchLastSection(true);
  layout->addWidget(view_);
  setWidget(client);
  resize(760, 360);

  connect(checkButton_, &QPushButton::clicked, this, &ProblemsDock::checkRequested);
  // Rows with an empty kPageKeyRole value emit nothing, so only rows that name a page emit
  // problemChosen.
  connect(view_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const QString key = index.data(ProblemsModel::kPageKeyRole).toString();
    if (!key.isEmpty())
      emit problemChosen(key, index.data(ProblemsModel::kObjectPathRole).toString());
  });
}

void ProblemsDock::ShowProgress(int done, int total) {
  checkButton_->setEnabled(false);
  summary_->hide();
  // With a total of 0, the range 0..0 makes QProgressBar show a busy indicator instead of a filled
  // bar.
  progress_->setRange(0, total);
  progress_->setValue(done);
  progress_->show();
}

void ProblemsDock::ShowFinished(const QString& summary) {
  progress_->hide();
  summary_->setText(summary);
  summary_->show();
  checkButton_->setEnabled(true);
  view_->expandAll();
  // Each column before MessageColumn is fitted to its text, while the header stretches the last
  // column to fill the view.
  for (int column = 0; column < ProblemsModel::MessageColumn; ++column)
    view_->resizeColumnToContents(column);
}

}  // namespace pavona
