// A file's extended attributes, its access control list among them, carried to the file that
// replaces it.
#pragma once

#include <string>

namespace pavona {

// Gives the file open as fd exactly the extended attributes the file at source has: copies
// each one and removes those fd's file has that source lacks (as a folder's default access
// list gives a new file). False when any of them cannot be made the same.
bool CopyExtendedAttributes(const std::string& source, int fd);

}  // namespace pavona
