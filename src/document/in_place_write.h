// Overwriting a file itself, where it cannot be replaced by a new one without losing something:
// its folder takes no new file, it has more than one name (hard links), or a new file could not
// have its owner, group, mode or attributes. The old contents are kept in the user's data
// folder meanwhile, so a write that fails half-way cannot leave the only copy cut short.
#pragma once

#include <string>

namespace pavona {

// "Pavona/save-backups" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share), the
// folder the editor keeps its recovery files in.
std::string SaveBackupFolder();

// Overwrites target with bytes. First copies its old contents to a new file in backupFolder
// and syncs it; when the write fails they are put back, and the copy is removed once either
// the new or the old contents are synced to disk. Throws SkinError naming fileName, saying
// whether the old contents were put back or where their copy is; when no copy can be made the
// file is left untouched.
void WriteInPlaceWithBackup(const std::string& target, const std::string& fileName,
                            const std::string& bytes, const std::string& backupFolder);

}  // namespace pavona
