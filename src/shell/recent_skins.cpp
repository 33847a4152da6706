/*
 * Keeps the recently opened skin files in the settings under one key, newest first, with no
 * duplicates and at most kMostKept entries; each change is written out at once.
 * SkinFileOfDroppedPath turns a dropped folder or skin file into the skin file to open, or an
 * empty string.
 */
#include "shell/recent_skins.h"

#include <QDir>
#include <QFileInfo>

#include "document/skin_files.h"

namespace pavona {

namespace {

const QString kRecentKey = QStringLiteral("recentSkins");
const QString kSkinFileName = QStringLiteral("skin.xml");

}  // namespace

QStringList RecentSkins::Files() const {
  return settings_.value(kRecentKey).toStringList();
}

void RecentSkins::Add(const QString& skinFile) {
  QStringList files = Files();
  // Removing before prepending moves a file already listed to the front: adding b to [a, b, c]
  // gives [b, a, c]. Matching is by exact string.
  files.removeAll(skinFile);
  files.prepend(skinFile);
  while (files.size() > kMostKept)
    files.removeLast();
  Store(files);
}

void RecentSkins::Remove(const QString& skinFile) {
  QStringList files = Files();
  files.removeAll(skinFile);
  Store(files);
}

void RecentSkins::Clear() {
  Store({});
}

void RecentSkins::Store(const QStringList& files) {
  settings_.setValue(kRecentKey, files);
  // Syncing right away writes the list out now rather than at some later point.
  settings_.sync();
}

// A folder stands for its skin.xml; a file must be named skin.xml, in any letter case. The result
// is what FindSkinFile gives, and only when that names an existing file; otherwise it is empty.
QString SkinFileOfDroppedPath(const QString& path) {
  const QFileInfo dropped(path);
  QString candidate = dropped.absoluteFilePath();
  if (dropped.isDir())
    candidate = QDir(candidate).filePath(kSkinFileName);
  else if (dropped.fileName().compare(kSkinFileName, Qt::CaseInsensitive) != 0)
    return QString();
  const std::string found = FindSkinFile(candidate.toStdString());
  if (found.empty() || !QFileInfo(QString::fromStdString(found)).isFile())
    return QString();
  return QString::fromStdString(found);
}

}  // namespace pavona
