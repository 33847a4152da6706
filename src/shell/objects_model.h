// The objects of the page shown as the Objects list shows them: a tree by element path (one
// row for each part of the path between "_", the object's row under the last), with each
// object's Hide and Lock boxes, which show the object's marks.
#pragma once

#include <QHash>
#include <QStandardItemModel>
#include <cstdint>
#include <vector>

#include "overlay/overlay_model.h"

namespace pavona {

class ObjectsModel : public QStandardItemModel {
 public:
  // Every column of an object's row holds its id; group rows hold none.
  static constexpr int kObjectIdRole = Qt::UserRole + 1;
  // The name column of an object's row: the names the filter looks for (its caption and the
  // last part of its element path); empty for group rows, which show only above a match.
  static constexpr int kFilterRole = Qt::UserRole + 2;

  enum Column { NameColumn, HideColumn, LockColumn, ColumnCount };

  explicit ObjectsModel(QObject* parent = nullptr);

  // The objects the list holds, in creation order: the placed, visible shapes, channel copies
  // and pictures a press selects, hidden ones included.
  static std::vector<const OverlayObject*> ListedObjects(const OverlayModel& canvas);

  // Lists the canvas's objects. When the same objects are listed already only their boxes are
  // brought up to date, a few microseconds even on the busiest page; returns whether the rows
  // were built anew.
  bool Refresh(const OverlayModel& canvas);

  // The name-column item of the object's row; nullptr when it is not listed.
  QStandardItem* ItemOf(std::uint64_t id) const;

 private:
  void Build(const std::vector<const OverlayObject*>& objects);
  void ShowMarks(const std::vector<const OverlayObject*>& objects);

  std::vector<std::uint64_t> listed_;  // the ids of the objects' rows, in creation order
  std::vector<QStandardItem*> rows_;   // their name-column items, in the same order
  QHash<std::uint64_t, std::size_t> rowOf_;
};

}  // namespace pavona
