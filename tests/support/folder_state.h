// What a folder holds, to show that something left it as it was.
#pragma once

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pavona {

// Every file and folder below folder with its permissions, time of change and content hash.
inline QStringList FolderState(const QString& folder) {
  QStringList state;
  QDirIterator files(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo info(files.next());
    QByteArray hash;
    QFile file(info.filePath());
    if (info.isFile() && file.open(QIODevice::ReadOnly))
      hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    state << info.filePath() + ' ' + QString::number(info.permissions(), 16) + ' ' +
                 info.lastModified().toString(Qt::ISODateWithMs) + ' ' + hash;
  }
  state.sort();
  return state;
}

// Takes away the write permission of every file and folder below folder and of folder.
inline void MakeReadOnly(const QString& folder) {
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
  QStringList folders{folder};
  while (entries.hasNext()) {
    const QFileInfo info(entries.next());
    if (info.isDir())
      folders << info.filePath();
    else
      QFile::setPermissions(info.filePath(), readOnly);
  }
  for (const QString& each : folders)
    QFile::setPermissions(
        each, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

// Gives folder and the folders below it back their owner's write permission, so that the
// temporary folder holding them can be removed.
inline void MakeWritable(const QString& folder) {
  QDirIterator folders(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  QStringList all{folder};
  while (folders.hasNext())
    all << folders.next();
  for (const QString& each : all)
    QFile::setPermissions(each, QFile::permissions(each) | QFileDevice::WriteOwner);
}

}  // namespace pavona
