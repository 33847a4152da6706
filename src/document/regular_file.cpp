#include "document/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/skin_error.h"

namespace pavona {

namespace {

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
  throw SkinError("Cannot open file \"" + fileName + "\". " + reason);
}

std::string NotA(const std::string& expected, unsigned mode) {
  return "It is a " + FileKindName(mode) + ", not a " + expected;
}

}  // namespace

RegularFile::RegularFile(const std::string& fileName, const std::string& expected) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer; O_NOCTTY keeps a terminal
  // from becoming ours. Neither changes how a regular file reads.
  fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    struct stat info;
    // A socket cannot be opened at all (ENXIO); say what it is rather than the system's word.
    if (error == ENXIO && ::stat(fileName.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
      Refuse(fileName, NotA(expected, info.st_mode));
    Refuse(fileName, std::strerror(error));
  }
  struct stat info;
  if (::fstat(fd_, &info) != 0) {
    const int error = errno;
    ::close(fd_);
    Refuse(fileName, std::strerror(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd_);
    Refuse(fileName, NotA(expected, info.st_mode));
  }
  size_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

RegularFile::~RegularFile() {
  ::close(fd_);
}

template <typename Bytes>
Bytes ReadRegularFile(const std::string& fileName, std::uint64_t maxBytes,
                      const std::string& what) {
  const RegularFile file(fileName);
  const auto tooLarge = [&](const std::string& size) {
    return SkinError("Cannot open file \"" + fileName + "\". It is " + size + ", more than the " +
                     ByteCountText(maxBytes) + " " + what + " may be");
  };
  if (file.size() > maxBytes)
    throw tooLarge(ByteCountText(file.size()));
  // Read through a small buffer the processor's cache keeps, into a string of the file's size
  // reserved: the string's fresh pages are then written once, rather than zeroed first and
  // filled by the system after, and on some machines each first touch of a page costs far more
  // than the copy. A file that grows meanwhile is read on, up to the limit.
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(file.size()));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.descriptor(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      throw SkinError("Cannot read file \"" + fileName + "\". " + std::strerror(errno));
    if (n == 0)
      break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
      throw tooLarge("growing beyond " + ByteCountText(maxBytes));
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

template std::string ReadRegularFile<std::string>(const std::string&, std::uint64_t,
                                                  const std::string&);
template BlockText ReadRegularFile<BlockText>(const std::string&, std::uint64_t,
                                              const std::string&);

std::string FileKindName(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return {};
    case S_IFDIR:
      return "folder";
    case S_IFIFO:
      return "named pipe (FIFO)";
    case S_IFCHR:
      return "character device";
    case S_IFBLK:
      return "block device";
    case S_IFSOCK:
      return "socket";
    default:
      return "special file";
  }
}

std::string ByteCountText(std::uint64_t bytes) {
  const std::uint64_t kKilobyte = 1024;
  const std::uint64_t kMegabyte = kKilobyte * 1024;
  // Rounded up, so a size just over a limit never reads as the limit.
  if (bytes > kMegabyte)
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
  if (bytes > kKilobyte)
    return std::to_string((bytes + kKilobyte - 1) / kKilobyte) + " kB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace pavona
