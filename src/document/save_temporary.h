// The temporary file a save writes before it replaces the file: beside it, named after it
// (".skin.xml.pavona-save-XXXXXX") and locked while the save runs, so a later save can tell
// one left behind by a killed save from one still being written.
#pragma once

#include <string>

namespace pavona {

// Creates the temporary for target, open for writing and locked. Returns its descriptor and
// sets path, or returns -1 with errno set.
int CreateSaveTemporary(const std::string& target, std::string& path);

// Removes the temporaries beside target that no save holds any more: of this naming, locked by
// no process and unchanged for a minute. Anything else is left alone, and so is a temporary
// that cannot be examined.
void RemoveStaleSaveTemporaries(const std::string& target);

}  // namespace pavona
