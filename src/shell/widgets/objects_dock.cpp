/*
 * Shows the page's objects as a tree in a floating list, narrowed by a case-insensitive name
 * filter through a recursive proxy model. Mouse presses on rows are turned into signals for
 * selecting, hiding or locking an object, instead of changing the view's own selection. The window
 * sends the page's selection back through ShowSelection, and the dock keeps it so the rows can be
 * marked again whenever the filter changes what is shown. ShownObjects reports the ids of the rows
 * the filter leaves visible.
 */
#include "shell/widgets/objects_dock.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "shell/objects_model.h"

namespace pavona {

namespace {

// Walks depth-first through the model it is given, here the proxy, so filtered-out rows are
// skipped. Rows without an id, such as groups, add nothing, but their children are still visited.
void CollectShown(const QAbstractItemModel& model, const QModelIndex& parent,
                  std::vector<std::uint64_t>& ids) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, ObjectsModel::NameColumn, parent);
    const QVariant id = index.data(ObjectsModel::kObjectIdRole);
    if (id.isValid())
      ids.push_back(id.toULongLong());
    CollectShown(model, index, ids);
  }
}

}  // namespace

ObjectsDock::ObjectsDock(QWidget* parent)
    : FloatingList(QStringLiteral("Objects"), parent), model_(new ObjectsModel(this)) {
  setObjectName(QStringLiteral("ObjectsDock"));
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  filter_ = new QLineEdit(client);
  filter_->setObjectName(QStringLiteral("ObjectsFilter"));
  filter_->setPlaceholderText(QStringLiteral("Find an object by name"));
  // The clear button's icon comes from the icon theme, which takes milliseconds to load: it is
  // asked for when the box is first used, not while the window starts.
  filter_->installEventFilter(this);
  layout->addWidget(filter_);

  // A group shows when an object below it matches; groups themselves have no name to match.
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  proxy_->setRecursiveFilteringEnabled(true);
  proxy_->setFilterRole(ObjectsModel::kFilterRole);
  proxy_->setFilterKeyColumn(ObjectsModel::NameColumn);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);

  view_ = new QTreeView(client);
  view_->setObjectName(QStringLiteral("ObjectsView"));
  view_->setModel(proxy_);
  view_->setUniformRowHeights(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The selection is the page's: a click asks the window, which marks the rows it selected.
  view_->setSelectionMode(QAbstractItemView::NoSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->header()->setStretchLastSection(false);
  view_->header()->setSectionResizeMode(ObjectsModel::NameColumn, QHeaderView::Stretch);
  for (int column : {ObjectsModel::HideColumn, ObjectsModel::LockColumn})
    view_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  view_->viewport()->installEventFilter(this);
  layout->addWidget(view_);
  setWidget(client);
  resize(320, 560);

  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Text that came without the box's focus offers its clear button too.
    if (!text.isEmpty())
      filter_->setClearButtonEnabled(true);
    proxy_->setFilterFixedString(text);
    // Expanding everything makes matches inside collapsed groups visible at once.
    view_->expandAll();
    ShowSelection(std::vector<std::uint64_t>(selected_));  // rows shown again are marked again
  });
}

void ObjectsDock::ExpandAll() {
  view_->expandAll();
}

// Only left presses on rows that carry an id become signals; group rows and empty space do
// nothing. The event is always passed on, so the view still handles the press itself.
bool ObjectsDock::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::FocusIn)
    filter_->setClearButtonEnabled(true);
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto& press = static_cast<const QMouseEvent&>(*event);
    const QModelIndex index = view_->indexAt(press.position().toPoint());
    const QVariant id = index.data(ObjectsModel::kObjectIdRole);
    if (press.button() == Qt::LeftButton && id.isValid()) {
      switch (index.column()) {
        case ObjectsModel::NameColumn:
          emit objectPressed(id.toULongLong(), press.modifiers());
          break;
        case ObjectsModel::HideColumn:
          emit hideClicked(id.toULongLong());
          break;
        case ObjectsModel::LockColumn:
          emit lockClicked(id.toULongLong());
          break;
      }
    }
  }
  return QDockWidget::eventFilter(watched, event);
}

// All ids are kept, even ones the filter hides now, so a later filter change can mark them. The
// first shown id, in the given order, becomes the current row and is scrolled to. If none is
// shown, the selection is cleared and nothing scrolls.
void ObjectsDock::ShowSelection(const std::vector<std::uint64_t>& ids) {
  selected_ = ids;
  QItemSelection rows;
  QModelIndex key;
  for (std::uint64_t id : ids) {
    const QStandardItem* item = model_->ItemOf(id);
    if (!item)
      continue;
    const QModelIndex shown = proxy_->mapFromSource(item->index());
    if (!shown.isValid())
      continue;  // filtered out
    // The mark spans the whole row, from the given column to the last.
    rows.select(shown, shown.siblingAtColumn(ObjectsModel::ColumnCount - 1));
    if (!key.isValid())
      key = shown;
  }
  QItemSelectionModel* selection = view_->selectionModel();
  selection->select(rows, QItemSelectionModel::ClearAndSelect);
  selection->setCurrentIndex(key, QItemSelectionModel::NoUpdate);
  if (key.isValid())
    view_->scrollTo(key);
}

std::vector<std::uint64_t> ObjectsDock::ShownObjects() const {
  std::vector<std::uint64_t> ids;
  // An invalid QModelIndex means the root, so the walk covers the whole filtered tree.
  CollectShown(*proxy_, QModelIndex(), ids);
  return ids;
}

}  // namespace pavona
