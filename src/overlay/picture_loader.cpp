#include "overlay/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "document/regular_file.h"
#include "document/skin_error.h"
#include "document/skin_files.h"
#include "overlay/png_bounds.h"

namespace pavona {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw SkinError("Cannot open file \"" + path + "\". " + reason);
}

}  // namespace

bool BeyondAllocationLimit(const QSize& size) {
  const int limitMegabytes = QImageReader::allocationLimit();
  if (limitMegabytes <= 0 || !size.isValid())
    return false;
  const long double bytes = static_cast<long double>(size.width()) * size.height() * 4;
  return bytes > static_cast<long double>(limitMegabytes) * 1024 * 1024;
}

QImage LoadSkinPicture(const std::string& path) {
  const std::string found = FindSkinFile(path);
  if (found.empty())
    Fail(path, "No such file or directory");
  // A folder, a named pipe or a device is refused before the reader waits on it.
  const RegularFile regular(found, "picture");
  QFile file;
  if (!file.open(regular.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    Fail(path, file.errorString().toStdString());

  // A PNG whose image data inflates on past its rows is read from a copy cut after them.
  QByteArray cut = PngCutAfterItsRows(file);
  QBuffer cutFile(&cut);
  cutFile.open(QIODevice::ReadOnly);
  QImageReader reader(cut.isEmpty() ? static_cast<QIODevice*>(&file) : &cutFile);
  const QSize size = reader.size();
  QImage picture = reader.read();
  if (!picture.isNull())
    return picture;
  // Asked only after a failed read, so a smaller format that would have fitted is never called
  // too large.
  if (BeyondAllocationLimit(size))
    Fail(path, "The picture is too large: " + std::to_string(size.width()) + " x " +
                   std::to_string(size.height()) + " pixels, more than the " +
                   std::to_string(QImageReader::allocationLimit()) + " MB a picture may take");
  Fail(path, reader.errorString().toStdString());
}

}  // namespace pavona
