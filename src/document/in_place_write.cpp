/*
 * Overwrites a file where it stands, keeping a synced copy of its old contents in a backup folder
 * until the new contents are on disk. KeepCopy reads the target and writes that copy under a
 * unique, timestamped name. Rewrite truncates, rewrites and syncs through one descriptor.
 * WriteInPlaceWithBackup chains them, and when the new bytes fail it writes the old bytes back
 * through the same descriptor. SaveBackupFolder derives the default folder, and the helpers pass
 * failure reasons to one another through errno.
 */
#include "document/in_place_write.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "document/descriptor_io.h"
#include "document/skin_error.h"

namespace pavona {

namespace fs = std::filesystem;

namespace {

// With neither HOME nor a password entry this is empty, and SaveBackupFolder then gives the
// relative ".local/share/Pavona/save-backups".
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return home;
  const passwd* user = ::getpwuid(::geteuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// A file name that tells which skin file and when: "skin.xml.20261215-213000.XXXXXX".
std::string BackupPattern(const std::string& target, const std::string& backupFolder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // mkostemp turns the six Xs into unique characters, so two saves within one second still get
  // separate copies.
  const std::string name = fs::path(target).filename().string() + "." + stamp + ".XXXXXX";
  return (fs::path(backupFolder) / name).string();
}

void SyncFolder(const std::string& folder) {
  // Makes the folder's new entry durable; a folder that cannot be opened is skipped without error.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Copies target's contents to a new synced file in backupFolder; gives its name and the old
// contents, or the reason it failed (errno) with an empty name.
std::string KeepCopy(const std::string& target, const std::string& backupFolder, std::string& old) {
  const int in = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0)
    return {};
  const bool read = ReadAll(in, old);
  // Saved before close, which may change errno; the caller reads the reason from errno after an
  // empty name.
  const int readError = errno;
  ::close(in);
  if (!read) {
    errno = readError;
    return {};
  }
  std::error_code made;
  // An existing folder counts as success, so only a real failure moves its code into errno here.
  fs::create_directories(backupFolder, made);
  if (made) {
    errno = made.value();
    return {};
  }
  std::string copy = BackupPattern(target, backupFolder);
  const int out = ::mkostemp(copy.data(), O_CLOEXEC);
  if (out < 0)
    return {};
  // The copy must be on disk before the target is touched, or a crash part-way could leave neither
  // whole.
  if (!WriteAll(out, old) || ::fsync(out) != 0) {
    const int error = errno;
    ::close(out);
    ::unlink(copy.c_str());
    errno = error;
    return {};
  }
  if (::close(out) != 0) {
    const int error = errno;
    ::unlink(copy.c_str());
    errno = error;
    return {};
  }
  SyncFolder(backupFolder);
  return copy;
}

// Truncating before the write means shorter new contents leave no tail of the old ones; the result
// is true only once fsync succeeds.
bool Rewrite(int fd, const std::string& bytes) {
  return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ::fsync(fd) == 0;
}

}  // namespace

std::string SaveBackupFolder() {
  // As the window finds its data folder.
  const char* data = std::getenv("XDG_DATA_HOME");
  const fs::path base =
      data != nullptr && *data != '\0' ? fs::path(data) : fs::path(HomeFolder()) / ".local/share";
  return (base / "Pavona" / "save-backups").string();
}

void WriteInPlaceWithBackup(const std::string& target, const std::string& fileName,
                            const std::string& bytes, const std::string& backupFolder) {
  const std::string failed = "Cannot write file " + Quoted(fileName) + ". ";
  std::string old;
  const std::string copy = KeepCopy(target, backupFolder, old);
  // errno still holds KeepCopy's reason, and the target has not been opened for writing, so it is
  // unchanged.
  if (copy.empty()) {
    const std::string reason = std::strerror(errno);
    throw SkinError(failed + "No copy of its old contents could be kept in " +
                    Quoted(backupFolder) + " while it is overwritten in place: " + reason +
                    ". The file is unchanged.");
  }

  // No O_TRUNC here: the file is emptied only inside Rewrite, after the copy exists.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::unlink(copy.c_str());
    throw SkinError(failed + std::strerror(error));
  }
  // The old bytes read by KeepCopy go back through the same descriptor. The copy is deleted only
  // when that put-back synced; otherwise the message names it.
  if (!Rewrite(fd, bytes)) {
    const int error = errno;
    const bool putBack = Rewrite(fd, old);
    ::close(fd);
    if (!putBack)
      throw SkinError(failed + std::strerror(error) +
                      ". The file may now be incomplete; its old contents are kept in " +
                      Quoted(copy) + ".");
    ::unlink(copy.c_str());
    throw SkinError(failed + std::strerror(error) + ". Its old contents were put back.");
  }
  // The new contents were already synced by Rewrite, so the copy goes even if close fails. errno
  // is taken before unlink can overwrite it.
  const bool closed = ::close(fd) == 0;
  const int error = errno;
  ::unlink(copy.c_str());
  if (!closed)
    throw SkinError(failed + std::strerror(error));
}

}  // namespace pavona
