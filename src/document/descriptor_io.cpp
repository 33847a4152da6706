/*
 * Loops over write or read until every byte is written or the end of the file is reached, retrying
 * calls a signal interrupted.
 */
#include "document/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

namespace pavona {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      // A write that takes zero bytes would loop forever, so it fails with EIO to give the caller
      // an errno.
      if (n == 0)
        errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return false;
    if (n == 0)
      return true;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace pavona
