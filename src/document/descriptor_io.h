// Whole reads and writes on an open file, retried where the system stops early.
#pragma once

#include <string>

namespace pavona {

// Writes all of bytes; false with errno set when the system refuses part of them.
bool WriteAll(int fd, const std::string& bytes);

// Reads from fd to its end into bytes; false with errno set on a failed read.
bool ReadAll(int fd, std::string& bytes);

}  // namespace pavona
