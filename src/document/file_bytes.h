// Whole-file reads and writes. A write never leaves a half-written file behind: the bytes go
// to a temporary file beside the target, which then replaces the target in one step.
#pragma once

#include <string>

namespace pavona {

// Throws SkinError "Cannot open file "<name>". <reason>" or "Cannot read file ...".
std::string ReadFileBytes(const std::string& fileName);

// Replaces fileName with bytes. The file keeps its permissions; a symbolic link is followed,
// so the link stays and its target is replaced. Throws SkinError "Cannot create file" or
// "Cannot write file" naming the file and the reason; the old file is then untouched.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace pavona
