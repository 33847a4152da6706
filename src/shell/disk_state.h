// What a skin file on disk held when the editor last read or wrote it, so that a change made
// by another program (a text editor, git) is noticed before it is overwritten.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "document/skin_document.h"

namespace pavona {

struct DiskState {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  // XXH3-128 of the bytes: a fingerprint, not a signature, in a thirtieth of BLAKE2b's time.
  QByteArray hash;

  // The same bytes: the time alone does not count, since copying a file back changes it.
  bool SameBytesAs(const DiskState& other) const {
    return exists == other.exists && size == other.size && hash == other.hash;
  }
};

// Reads the file's size, time and bytes now; a missing or unreadable file, or one that is no
// regular file (a pipe, a device), does not exist.
DiskState ReadDiskState(const QString& fileName);
// Whether fileName holds the bytes whose hash (a DiskState's) is fingerprint; false when it
// is missing. The 32-byte BLAKE2b-256 hashes that earlier versions kept (in recovery files)
// are recognised too.
bool FileMatchesFingerprint(const QString& fileName, const QByteArray& fingerprint);
// The state of fileName when bytes are what was just read from it: it is not read again.
DiskState DiskStateOfBytes(const QString& fileName, std::string_view bytes);

// document.Load(fileName), and the state of the bytes it parsed, fingerprinted as read: reading
// the file again would cost as much as the parse, and could see another program's later write.
// None when the document held the file already and read nothing. Throws as Load does.
std::optional<DiskState> LoadWithDiskState(SkinDocument& document, const std::string& fileName);

}  // namespace pavona
