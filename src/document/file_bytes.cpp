#include "document/file_bytes.h"

#include "document/regular_file.h"

namespace pavona {

std::string ReadFileBytes(const std::string& fileName) {
  return ReadRegularFile(fileName, kMaxSkinFileBytes, "a skin file");
}

}  // namespace pavona
