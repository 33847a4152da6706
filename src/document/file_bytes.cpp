#include "document/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "document/regular_file.h"
#include "document/skin_error.h"

namespace pavona {

namespace fs = std::filesystem;

namespace {

SkinError FileError(const std::string& what, const std::string& fileName, int error) {
  return SkinError(what + " \"" + fileName + "\". " + std::strerror(error));
}

// The file a save really replaces: the target of a symbolic link, not the link.
fs::path ReplacedFile(const std::string& fileName) {
  std::error_code error;
  const fs::path target(fileName);
  if (!fs::is_symlink(target, error))
    return target;
  const fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

// New files get what the process would give any new file (0666 less the umask).
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file nobody may write (as a designer marks a finished skin) is refused even where the
// user could replace it, as it is for anyone who may not write it.
bool MayWrite(const fs::path& target, const struct stat& existing) {
  return (existing.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      if (n == 0)
        errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
  return ReadRegularFile(fileName, kMaxSkinFileBytes, "a skin file");
}

// Overwrites the file itself: only when no temporary file can be made beside it.
void WriteInPlace(const fs::path& target, const std::string& fileName, const std::string& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0)
    throw FileError("Cannot write file", fileName, errno);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw SkinError("Cannot write file \"" + fileName + "\". " + std::strerror(error) +
                    ". The file may now be incomplete.");
  }
  if (::close(fd) != 0)
    throw FileError("Cannot write file", fileName, errno);
}

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
  const fs::path target = ReplacedFile(fileName);
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !MayWrite(target, existing))
    throw FileError("Cannot write file", fileName, EACCES);

  std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM))
      return WriteInPlace(target, fileName, bytes);
    throw FileError("Cannot create file", fileName, error);
  }

  const auto failWith = [&](int error) {
    ::close(fd);
    ::unlink(pattern.c_str());
    return FileError("Cannot write file", fileName, error);
  };
  if (!WriteAll(fd, bytes))
    throw failWith(errno);
  // Saving someone else's file as root leaves it theirs; elsewhere the system may refuse,
  // and the file is then the user's as any file they write.
  if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
      ::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
    throw failWith(errno);
  // The data must be on disk before the rename, or a crash could leave an empty file.
  if (::fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0 || ::fsync(fd) != 0)
    throw failWith(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    throw FileError("Cannot write file", fileName, error);
  }
  if (::rename(pattern.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    throw FileError("Cannot write file", fileName, error);
  }
}

}  // namespace pavona
