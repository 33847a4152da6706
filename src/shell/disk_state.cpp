#include "shell/disk_state.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace pavona {

DiskState ReadDiskState(const QString& fileName) {
  DiskState state;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return state;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file))
    return state;
  state.exists = true;
  state.size = file.size();
  state.modified = QFileInfo(fileName).lastModified();
  state.hash = hash.result();
  return state;
}

}  // namespace pavona
