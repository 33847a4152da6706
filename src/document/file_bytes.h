// Whole-file reads and writes. A write never leaves a half-written file behind: the bytes go
// to a temporary file beside the target, which then replaces the target in one step.
#pragma once

#include <string>

namespace pavona {

// Throws SkinError "Cannot open file "<name>". <reason>" or "Cannot read file ...".
std::string ReadFileBytes(const std::string& fileName);

// Replaces fileName with bytes. The file keeps its permissions, owner and group (where the
// system allows); a symbolic link is followed, so the link stays and its target is replaced.
// A file without write permission is refused. Where no temporary file can be made beside an
// existing file (a folder the user may not write), the file is overwritten in place. Throws
// SkinError "Cannot create file" or "Cannot write file" naming the file and the reason; the
// old file is then untouched, except when an overwrite in place fails half-way, which the
// message says.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace pavona
