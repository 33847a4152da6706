// Opening a file the user chose for reading, refusing at once what is no plain file: reading a
// named pipe waits for a writer that may never come, and a device never ends.
#pragma once

#include <cstdint>
#include <string>

#include "document/block_memory.h"

namespace pavona {

// The largest skin file ReadFileBytes reads: far beyond any skin, well below what parsing a
// file may take in memory.
inline constexpr std::uint64_t kMaxSkinFileBytes = std::uint64_t{256} << 20;

// An open file descriptor of a regular file, closed when it goes.
class RegularFile {
 public:
  // Throws SkinError "Cannot open file "<fileName>". <reason>", the reason saying what the
  // file is when it is a folder, a named pipe, a device or a socket ("It is a folder, not a
  // <expected>"). Never blocks on a pipe.
  explicit RegularFile(const std::string& fileName, const std::string& expected = "file");
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  int descriptor() const { return fd_; }
  // The size when opened.
  std::uint64_t size() const { return size_; }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// The bytes of the regular file fileName, of at most maxBytes: a larger file is refused
// before a byte is read, one that grows beyond maxBytes while read is refused then. Throws
// SkinError as RegularFile, "Cannot open file "<fileName>". It is 300 MB, more than the 256 MB
// <what> may be" or "Cannot read file "<fileName>". <reason>".
// Bytes is std::string or BlockText.
template <typename Bytes = std::string>
Bytes ReadRegularFile(const std::string& fileName, std::uint64_t maxBytes, const std::string& what);

// "folder", "named pipe (FIFO)", ... for a file that is no regular file (st_mode's type);
// empty for a regular one.
std::string FileKindName(unsigned mode);

// A byte count for messages: "300 MB", "12 kB", "17 bytes" (1 MB = 1,048,576 bytes, rounded
// up).
std::string ByteCountText(std::uint64_t bytes);

}  // namespace pavona
