#include "shell/disk_state.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "document/regular_file.h"
#include "document/skin_error.h"

namespace pavona {

DiskState ReadDiskState(const QString& fileName) {
  DiskState state;
  // Reading a named pipe would wait for a writer, a device would never end.
  std::unique_ptr<RegularFile> regular;
  try {
    regular = std::make_unique<RegularFile>(fileName.toStdString());
  } catch (const SkinError&) {
    return state;
  }
  QFile file;
  if (!file.open(regular->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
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
