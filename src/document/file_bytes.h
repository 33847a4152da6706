// Whole-file reads (the writes are in file_write.h).
#pragma once

#include <string>

namespace pavona {

// Throws SkinError "Cannot open file "<name>". <reason>" or "Cannot read file ...".
std::string ReadFileBytes(const std::string& fileName);

}  // namespace pavona
