// The file a save writes when the name it was given is a symbolic link.
#pragma once

#include <string>

namespace pavona {

// Where fileName's chain of symbolic links ends: fileName itself when it is no link, and the
// path the last link names when that file does not exist yet (a link left dangling), so a save
// writes through the link and the link stays. Throws SkinError naming fileName when the links
// loop, or when the dangling link points into a folder that does not exist.
std::string FileBehindLinks(const std::string& fileName);

}  // namespace pavona
