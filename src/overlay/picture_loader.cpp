#include "overlay/picture_loader.h"

#include <QImageReader>

#include "document/skin_error.h"
#include "document/skin_files.h"

namespace pavona {

QImage LoadSkinPicture(const std::string& path) {
  const std::string found = FindSkinFile(path);
  if (found.empty())
    throw SkinError("Cannot open file \"" + path + "\". No such file or directory");
  QImageReader reader(QString::fromStdString(found));
  QImage picture = reader.read();
  if (picture.isNull())
    throw SkinError("Cannot open file \"" + path + "\". " + reader.errorString().toStdString());
  return picture;
}

}  // namespace pavona
