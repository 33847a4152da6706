#include "document/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace pavona {

namespace fs = std::filesystem;

namespace {

constexpr char kMark[] = ".pavona-save-";
constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX

// A save holds its temporary's lock from the moment it has one; the minute only covers the
// instant between creating the file and locking it.
constexpr std::time_t kStaleSeconds = 60;

std::string Prefix(const fs::path& target) {
  return "." + target.filename().string() + kMark;
}

fs::path Folder(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool IsStale(int folder, const char* name) {
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info;
  const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                     info.st_mtime + kStaleSeconds < std::time(nullptr) &&
                     ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // releases the lock
  return stale;
}

}  // namespace

int CreateSaveTemporary(const std::string& target, std::string& path) {
  const fs::path file(target);
  std::string pattern = (Folder(file) / (Prefix(file) + std::string(kRandomPart, 'X'))).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0)
    return -1;
  // Where the file system has no locks the temporary looks held to others, and stays.
  ::flock(fd, LOCK_EX | LOCK_NB);
  path = pattern;
  return fd;
}

void RemoveStaleSaveTemporaries(const std::string& target) {
  const fs::path file(target);
  const std::string prefix = Prefix(file);
  DIR* folder = ::opendir(Folder(file).c_str());
  if (folder == nullptr)
    return;
  const int folderFd = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0 &&
        IsStale(folderFd, entry->d_name))
      ::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace pavona
