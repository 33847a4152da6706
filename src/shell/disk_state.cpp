/*
 * Fingerprints skin files with XXH3-128 so that outside changes can be noticed. HashRegularFile
 * streams a regular file in pieces into any hash that offers addData. ReadDiskState feeds it a
 * Fingerprint. FileMatchesFingerprint uses BLAKE2b-256 instead for 32-byte fingerprints.
 * DiskStateOfBytes hashes bytes already in memory with one-shot XXH3, which gives the same digest
 * as streaming. LoadWithDiskState takes those bytes from Load's callback.
 */
#include "shell/disk_state.h"

#include <xxhash.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <new>

#include "document/regular_file.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

// The hash earlier versions kept, and its size.
constexpr QCryptographicHash::Algorithm kEarlierHash = QCryptographicHash::Blake2b_256;
constexpr qsizetype kEarlierHashSize = 32;

// The canonical form is big-endian, so a stored 16-byte hash compares equal on any machine.
QByteArray Canonical(XXH128_hash_t hash) {
  XXH128_canonical_t bytes;
  XXH128_canonicalFromHash(&bytes, hash);
  return QByteArray(reinterpret_cast<const char*>(bytes.digest), sizeof bytes.digest);
}

// A hash of bytes given piece by piece.
class Fingerprint {
 public:
  // The unique_ptr frees the state through XXH3_freeState; a failed allocation or reset throws
  // bad_alloc.
  Fingerprint() : state_(XXH3_createState(), XXH3_freeState) {
    if (!state_ || XXH3_128bits_reset(state_.get()) != XXH_OK)
      throw std::bad_alloc();
  }
  void addData(QByteArrayView bytes) {
    XXH3_128bits_update(state_.get(), bytes.data(), static_cast<std::size_t>(bytes.size()));
  }
  QByteArray result() const { return Canonical(XXH3_128bits_digest(state_.get())); }

 private:
  std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state_;
};

// Gives every byte of fileName to hash; false when it is no regular file (reading a named pipe
// would wait for a writer, a device would never end) or cannot be read to its end.
template <typename Hash>
bool HashRegularFile(const QString& fileName, Hash& hash, qint64& size) {
  std::unique_ptr<RegularFile> regular;
  try {
    regular = std::make_unique<RegularFile>(fileName.toStdString());
  } catch (const SkinError&) {
    // A SkinError while opening, such as for a pipe or a missing file, becomes a plain false.
    return false;
  }
  QFile file;
  // DontCloseHandle leaves the descriptor to RegularFile, which outlives file in this scope.
  if (!file.open(regular->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return false;
  // One 256 KiB buffer is reused for every read; size counts only the bytes actually read.
  QByteArray piece(256 * 1024, Qt::Uninitialized);
  size = 0;
  for (;;) {
    const qint64 read = file.read(piece.data(), piece.size());
    // A negative count is a read error; zero is the end of the file.
    if (read < 0)
      return false;
    if (read == 0)
      return true;
    hash.addData(QByteArrayView(piece.constData(), read));
    size += read;
  }
}

}  // namespace

DiskState ReadDiskState(const QString& fileName) {
  DiskState state;
  Fingerprint hash;
  if (!HashRegularFile(fileName, hash, state.size))
    return DiskState();
  state.exists = true;
  state.modified = QFileInfo(fileName).lastModified();
  state.hash = hash.result();
  return state;
}

bool FileMatchesFingerprint(const QString& fileName, const QByteArray& fingerprint) {
  if (fingerprint.size() != kEarlierHashSize)
    return ReadDiskState(fileName).hash == fingerprint;
  QCryptographicHash hash(kEarlierHash);
  qint64 size = 0;
  return HashRegularFile(fileName, hash, size) && hash.result() == fingerprint;
}

std::optional<DiskState> LoadWithDiskState(SkinDocument& document, const std::string& fileName) {
  std::optional<DiskState> read;
  document.Load(fileName, [&](std::string_view bytes) {
    // When Load reads nothing, this callback never runs and read stays empty.
    read = DiskStateOfBytes(QString::fromStdString(fileName), bytes);
  });
  return read;
}

DiskState DiskStateOfBytes(const QString& fileName, std::string_view bytes) {
  DiskState state;
  state.exists = true;
  state.size = static_cast<qint64>(bytes.size());
  state.modified = QFileInfo(fileName).lastModified();
  state.hash = Canonical(XXH3_128bits(bytes.data(), bytes.size()));
  return state;
}

}  // namespace pavona
