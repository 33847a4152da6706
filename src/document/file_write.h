// Saving a file without ever leaving it half-written or changing more than its contents.
#pragma once

#include <string>

namespace pavona {

// Replaces the contents of fileName with bytes. Normally the bytes go to a temporary file beside
// it, which gets the file's owner, group, mode and extended attributes (its access control
// list among them) and then replaces it in one step. A symbolic link is followed, so the link
// stays; a link left dangling is written through when its target's folder exists.
//
// The file is overwritten in place instead when no temporary file can be made beside it (a
// folder the user may not write), when it has more than one name (hard links), or when the
// temporary could not be given the file's owner, group, mode or attributes. The old contents
// are then kept in backupFolder until the new ones are on disk, and put back when the write
// fails.
//
// A file without write permission is refused. Throws SkinError "Cannot create file" or "Cannot
// write file" naming the file and the reason; the file then holds its old contents, unless the
// message says where they are kept.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes,
                         const std::string& backupFolder);

// The same, keeping the old contents of an overwrite in place in SaveBackupFolder().
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace pavona
