// The recovery file of an open skin: the working document as Save would write it, kept in the
// user's data folder while there are unsaved changes, so that a crash or a kill loses nothing.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "document/skin_document.h"
#include "shell/disk_state.h"

namespace pavona {

// Where the recovery file of skinFile lives: the application's data folder, named after the
// skin's absolute path.
QString RecoveryFileFor(const QString& skinFile);
// Where a recovery the user declined to restore is set aside until the skin is next saved.
QString DeclinedRecoveryFileFor(const QString& skinFile);

struct Recovery {
  QString skinFile;    // the skin the changes were made to
  QDateTime written;   // when the file was written
  QByteArray basedOn;  // the hash of the skin file the changes were made on top of
  std::string bytes;   // the document as Save would have written it
};

// Writes the recovery file atomically: a small header, then the bytes. Returns an empty
// text, or why it could not be written.
QString WriteRecovery(const QString& recoveryFile, const Recovery& recovery);

// The recovery file's content, or nothing when there is none or it is not one.
std::optional<Recovery> ReadRecovery(const QString& recoveryFile);

// Reads recovered bytes into document as the skin skinFile. Throws SkinError as an open does.
void LoadRecoveredDocument(SkinDocument& document, const std::string& bytes,
                           const std::string& skinFile);

}  // namespace pavona
