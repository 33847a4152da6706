// Saving a skin into another folder: the pictures and everything else beside skin.xml go with
// it, so that the saved skin opens with its pictures.
#pragma once

#include <QString>
#include <QStringList>

namespace pavona {

// Whether a skin saved as skinFile would lack the pictures of the skin in skinFolder: the
// new folder exists, is another and has none of the page picture folders.
bool LacksSkinPictures(const QString& skinFolder, const QString& skinFile);

struct FolderCopy {
  QStringList copied;    // the files copied, relative to the folders
  QStringList kept;      // files already in the target, left as they were
  QStringList failures;  // files that could not be copied, with the reason
};

// Copies every file under from (its subfolders too) into to, except the skin file itself
// (named skinFileName in from's top folder) and the target folder when it lies inside from.
// A file the target already holds is never overwritten.
FolderCopy CopySkinFolder(const QString& from, const QString& to, const QString& skinFileName);

// What the copy did, in the words shown to the user.
QString FolderCopyReport(const FolderCopy& copy, const QString& to);

}  // namespace pavona
