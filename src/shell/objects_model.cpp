#include "shell/objects_model.h"

#include <QHash>
#include <QStringList>

#include "overlay/object_names.h"

namespace pavona {

namespace {

// The parts of the element path the object's row sits under, and its own last part. An
// object without a path is listed by its name at the top.
QStringList PathParts(const OverlayObject& object) {
  const QString path = object.elementPath.section(u',', 0, 0);  // less a picture's file
  QStringList parts = path.split(u'_', Qt::SkipEmptyParts);
  if (parts.isEmpty())
    parts << object.name;
  return parts;
}

// The object's caption: its title (the element's name, or the area's for the map views), and
// which copy a channel copy is.
QString Caption(const OverlayObject& object, const QString& lastPart) {
  QString caption = object.title.isEmpty() ? lastPart : object.title;
  if (object.kind() == ObjectKind::ChannelCopy) {
    const QString number = object.name.section(kCopySuffix, 1);
    caption += QStringLiteral(" (copy %1)").arg(number);
  }
  return caption;
}

QStandardItem* Box(std::uint64_t id, bool checked) {
  auto* item = new QStandardItem();
  // Not checkable by the view: a click anywhere in the box's cell toggles the mark (the dock).
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  item->setData(QVariant::fromValue<qulonglong>(id), ObjectsModel::kObjectIdRole);
  return item;
}

QList<QStandardItem*> GroupRow(const QString& part) {
  auto* name = new QStandardItem(part);
  name->setFlags(Qt::ItemIsEnabled);
  QList<QStandardItem*> row{name};
  for (int column = 1; column < ObjectsModel::ColumnCount; ++column) {
    row << new QStandardItem();
    row.back()->setFlags(Qt::ItemIsEnabled);
  }
  return row;
}

}  // namespace

ObjectsModel::ObjectsModel(QObject* parent) : QStandardItemModel(0, ColumnCount, parent) {
  setHorizontalHeaderLabels(
      {QStringLiteral("Object"), QStringLiteral("Hide"), QStringLiteral("Lock")});
}

std::vector<const OverlayObject*> ObjectsModel::ListedObjects(const OverlayModel& canvas) {
  std::vector<const OverlayObject*> listed;
  for (const OverlayObject* object : canvas.CanvasOwned()) {
    const bool kind = object->isShape() || object->isImage();
    if (kind && object->isPlaced() && object->visible &&
        object->bindings.press == MouseHandler::PressObject)
      listed.push_back(object);
  }
  return listed;
}

bool ObjectsModel::Refresh(const OverlayModel& canvas) {
  const std::vector<const OverlayObject*> objects = ListedObjects(canvas);
  bool same = objects.size() == listed_.size();
  for (std::size_t n = 0; same && n < objects.size(); ++n)
    same = objects[n]->id() == listed_[n];
  if (same) {
    ShowMarks(objects);
    return false;
  }
  Build(objects);
  return true;
}

void ObjectsModel::Build(const std::vector<const OverlayObject*>& objects) {
  removeRows(0, rowCount());
  listed_.clear();
  rows_.clear();
  rowOf_.clear();
  // The tree is put together first and added to the model a top row at a time: the views
  // hear of a few rows, not of every one.
  QList<QList<QStandardItem*>> tops;
  QHash<QString, QStandardItem*> groups;  // by the path up to and including their part
  for (const OverlayObject* object : objects) {
    const QStringList parts = PathParts(*object);
    QStandardItem* parent = nullptr;
    QString path;
    for (int n = 0; n + 1 < parts.size(); ++n) {
      path += parts[n] + QLatin1Char('_');
      QStandardItem*& group = groups[path];
      if (!group) {
        QList<QStandardItem*> row = GroupRow(parts[n]);
        group = row.front();
        if (parent)
          parent->appendRow(row);
        else
          tops << row;
      }
      parent = group;
    }
    const QString caption = Caption(*object, parts.back());
    auto* name = new QStandardItem(caption);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const QVariant id = QVariant::fromValue<qulonglong>(object->id());
    name->setData(id, kObjectIdRole);
    name->setData(caption == parts.back() ? caption : caption + QLatin1Char('\n') + parts.back(),
                  kFilterRole);
    name->setToolTip(object->elementPath.section(u',', 0, 0) + QLatin1Char('\n') + object->name);
    QList<QStandardItem*> row{name, Box(object->id(), object->hidden),
                              Box(object->id(), object->locked)};
    if (parent)
      parent->appendRow(row);
    else
      tops << row;
    rowOf_.insert(object->id(), rows_.size());
    listed_.push_back(object->id());
    rows_.push_back(name);
  }
  for (const QList<QStandardItem*>& row : tops)
    appendRow(row);
}

void ObjectsModel::ShowMarks(const std::vector<const OverlayObject*>& objects) {
  for (std::size_t n = 0; n < objects.size(); ++n) {
    QStandardItem* name = rows_[n];
    QStandardItem* parent = name->parent() ? name->parent() : invisibleRootItem();
    const int row = name->row();
    const bool marks[] = {objects[n]->hidden, objects[n]->locked};
    for (int column : {HideColumn, LockColumn}) {
      QStandardItem* box = parent->child(row, column);
      const Qt::CheckState state = marks[column - HideColumn] ? Qt::Checked : Qt::Unchecked;
      if (box->checkState() != state)
        box->setCheckState(state);
    }
  }
}

QStandardItem* ObjectsModel::ItemOf(std::uint64_t id) const {
  const auto found = rowOf_.find(id);
  return found == rowOf_.end() ? nullptr : rows_[*found];
}

}  // namespace pavona
