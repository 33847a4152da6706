#include "document/file_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/descriptor_io.h"
#include "document/extended_attributes.h"
#include "document/in_place_write.h"
#include "document/link_target.h"
#include "document/save_temporary.h"
#include "document/skin_error.h"

namespace pavona {

namespace {

SkinError FileError(const std::string& what, const std::string& fileName, int error) {
  return SkinError(what + " \"" + fileName + "\". " + std::strerror(error));
}

// New files get what the process would give any new file (0666 less the umask).
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file nobody may write (as a designer marks a finished skin) is refused even where the
// user could replace it, as it is for anyone who may not write it.
bool MayWrite(const std::string& target, const struct stat& existing) {
  return (existing.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// Gives the temporary everything of the file but its contents; false when the system does not
// let this user make it the same (another user's file, a group the user is not in, an
// attribute the file system refuses). Saving someone else's file as root leaves it theirs.
bool TakeOverFile(int fd, const std::string& target, const struct stat& existing) {
  struct stat made;
  if (::fstat(fd, &made) != 0)
    return false;
  if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
      ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
    return false;
  if (::fchmod(fd, existing.st_mode & 07777) != 0 || !CopyExtendedAttributes(target, fd))
    return false;
  // The system may drop what the user may not set, as the set-group-ID bit for another group.
  return ::fstat(fd, &made) == 0 && made.st_uid == existing.st_uid &&
         made.st_gid == existing.st_gid && (made.st_mode & 07777) == (existing.st_mode & 07777);
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
  WriteFileAtomically(fileName, bytes, SaveBackupFolder());
}

void WriteFileAtomically(const std::string& fileName, const std::string& bytes,
                         const std::string& backupFolder) {
  const std::string target = FileBehindLinks(fileName);
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A pipe or a device would take the place of the skin, or hang a write in place.
  if (exists && !S_ISREG(existing.st_mode))
    throw SkinError("Cannot write file \"" + fileName + "\". It is not a regular file.");
  if (exists && !MayWrite(target, existing))
    throw FileError("Cannot write file", fileName, EACCES);
  RemoveStaleSaveTemporaries(target);
  // A new file in place of one of its names would part it from the others.
  if (exists && existing.st_nlink > 1)
    return WriteInPlaceWithBackup(target, fileName, bytes, backupFolder);

  std::string temporary;
  const int fd = CreateSaveTemporary(target, temporary);
  if (fd < 0) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM))
      return WriteInPlaceWithBackup(target, fileName, bytes, backupFolder);
    throw FileError("Cannot create file", fileName, error);
  }
  const auto discard = [&] {
    ::close(fd);
    ::unlink(temporary.c_str());
  };
  if (exists ? !TakeOverFile(fd, target, existing) : ::fchmod(fd, NewFileMode()) != 0) {
    const int error = errno;
    discard();
    if (!exists)
      throw FileError("Cannot create file", fileName, error);
    return WriteInPlaceWithBackup(target, fileName, bytes, backupFolder);
  }
  // A write drops the set-user-ID and set-group-ID bits, which the mode then puts back. The
  // data must be on disk before the rename, or a crash could leave an empty file.
  const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    discard();
    throw FileError("Cannot write file", fileName, error);
  }
  if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw FileError("Cannot write file", fileName, error);
  }
}

}  // namespace pavona
