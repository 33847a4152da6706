// What a skin file on disk held when the editor last read or wrote it, so that a change made
// by another program (a text editor, git) is noticed before it is overwritten.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>

namespace pavona {

struct DiskState {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  QByteArray hash;  // BLAKE2b-256 of the bytes (a fifth of SHA-256's time on a large skin)

  // The same bytes: the time alone does not count, since copying a file back changes it.
  bool SameBytesAs(const DiskState& other) const {
    return exists == other.exists && size == other.size && hash == other.hash;
  }
};

// Reads the file's size, time and bytes now; a missing or unreadable file, or one that is no
// regular file (a pipe, a device), does not exist.
DiskState ReadDiskState(const QString& fileName);
// The state of fileName when bytes are what was just read from it: it is not read again.
DiskState DiskStateOfBytes(const QString& fileName, std::string_view bytes);

}  // namespace pavona
