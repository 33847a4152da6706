#include "shell/disk_state.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "document/regular_file.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Blake2b_256;

}  // namespace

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
  QCryptographicHash hash(kHash);
  if (!hash.addData(&file))
    return state;
  state.exists = true;
  state.size = file.size();
  state.modified = QFileInfo(fileName).lastModified();
  state.hash = hash.result();
  return state;
}

std::optional<DiskState> LoadWithDiskState(SkinDocument& document, const std::string& fileName) {
  std::optional<DiskState> read;
  document.Load(fileName, [&](std::string_view bytes) {
    read = DiskStateOfBytes(QString::fromStdString(fileName), bytes);
  });
  return read;
}

DiskState DiskStateOfBytes(const QString& fileName, std::string_view bytes) {
  DiskState state;
  state.exists = true;
  state.size = static_cast<qint64>(bytes.size());
  state.modified = QFileInfo(fileName).lastModified();
  state.hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), bytes.size()), kHash);
  return state;
}

}  // namespace pavona
