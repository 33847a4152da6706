#include "document/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/skin_error.h"

namespace pavona {

namespace {

SkinError FileError(const std::string& what, const std::string& fileName, int error) {
  return SkinError(what + " \"" + fileName + "\". " + std::strerror(error));
}

}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    throw FileError("Cannot open file", fileName, errno);
  struct stat info;
  if (::fstat(fd, &info) != 0)
    info.st_size = 0;
  else if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw FileError("Cannot open file", fileName, EISDIR);
  }
  // Read straight into a string of the file's size; a file that grows meanwhile is read on.
  std::string bytes(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0, '\0');
  std::size_t done = 0;
  char more[4096];
  for (;;) {
    const bool full = done == bytes.size();
    const ssize_t n =
        full ? ::read(fd, more, sizeof more) : ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw FileError("Cannot read file", fileName, error);
    }
    if (n == 0)
      break;
    if (full)
      bytes.append(more, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  ::close(fd);
  return bytes;
}

}  // namespace pavona
