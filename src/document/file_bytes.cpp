/*
 * Whole skin-file reads through ReadRegularFile, capped at kMaxSkinFileBytes and instantiated for
 * std::string and BlockText only.
 */
#include "document/file_bytes.h"

#include "document/regular_file.h"

namespace pavona {

template <typename Bytes>
Bytes ReadFileBytes(const std::string& fileName) {
  return ReadRegularFile<Bytes>(fileName, kMaxSkinFileBytes, "a skin file");
}

template std::string ReadFileBytes<std::string>(const std::string&);
template BlockText ReadFileBytes<BlockText>(const std::string&);

}  // namespace pavona
