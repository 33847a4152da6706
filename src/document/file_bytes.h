// Whole-file reads (the writes are in file_write.h).
#pragma once

#include <string>

#include "document/block_memory.h"

namespace pavona {

// Throws SkinError "Cannot open file "<name>". <reason>" or "Cannot read file ...".
// Bytes is std::string or BlockText.
template <typename Bytes = std::string>
Bytes ReadFileBytes(const std::string& fileName);

}  // namespace pavona
