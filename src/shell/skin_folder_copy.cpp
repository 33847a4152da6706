/*
 * Decides whether saving into another folder would leave the skin without its pictures, copies the
 * old folder's files across without overwriting any, and words the outcome for the user. Folders
 * are compared by canonical path, so a link or ".." does not make one folder look like two.
 */
#include "shell/skin_folder_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace pavona {

namespace {

// The folders that hold a skin's page pictures.
const QStringList kPictureFolders = {QStringLiteral("Screens"), QStringLiteral("Dialogs")};

bool HasFolder(const QDir& parent, const QString& name) {
  for (const QString& entry : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

bool IsInside(const QString& path, const QString& folder) {
  // Appending the separator keeps "/a/skins2" from counting as inside "/a/skins".
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

bool LacksSkinPictures(const QString& skinFolder, const QString& skinFile) {
  const QString from = QDir(skinFolder).canonicalPath();
  const QDir target = QFileInfo(skinFile).absoluteDir();
  // An empty canonical path means skinFolder does not exist; saving into the same folder needs no
  // copy.
  if (from.isEmpty() || !target.exists() || target.canonicalPath() == from)
    return false;
  for (const QString& folder : kPictureFolders)
    if (HasFolder(target, folder))
      return false;
  return true;
}

FolderCopy CopySkinFolder(const QString& from, const QString& to, const QString& skinFileName) {
  FolderCopy copy;
  const QDir source(QDir(from).canonicalPath());
  const QString target = QDir(to).absolutePath();
  // The list is taken first: the copies must not be found again when the target lies inside.
  QStringList files;
  QDirIterator found(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (found.hasNext()) {
    const QString file = found.next();
    // Both the path as found and its canonical form are checked, so a link leading into the target
    // is skipped as well.
    if (!IsInside(file, target) && !IsInside(QFileInfo(file).canonicalFilePath(), target))
      files << file;
  }
  // Sorting gives the copied, kept and failed lists a stable order.
  files.sort();
  for (const QString& file : files) {
    const QString relative = source.relativeFilePath(file);
    // Only the top folder's skin file matches here: a file in a subfolder has the subfolder in its
    // relative path.
    if (relative.compare(skinFileName, Qt::CaseInsensitive) == 0)
      continue;
    const QString destination = QDir(target).filePath(relative);
    // An existing destination is never overwritten and is only counted as kept.
    if (QFileInfo::exists(destination)) {
      copy.kept << relative;
      continue;
    }
    QFile in(file);
    if (!QDir().mkpath(QFileInfo(destination).path()) || !in.copy(destination))
      copy.failures << relative + QStringLiteral(": ") + in.errorString();
    else
      copy.copied << relative;
  }
  return copy;
}

QString FolderCopyReport(const FolderCopy& copy, const QString& to) {
  QString report = QStringLiteral("%1 files of the skin were copied to %2.")
                       .arg(copy.copied.size())
                       .arg(QDir::toNativeSeparators(to));
  if (!copy.kept.isEmpty())
    report += QStringLiteral("\n%1 files were there already and were left as they were.")
                  .arg(copy.kept.size());
  if (!copy.failures.isEmpty())
    report += QStringLiteral("\nThese could not be copied:\n") + copy.failures.join('\n');
  return report;
}

}  // namespace pavona
