/*
 * Resolves skin paths against the disk ignoring letter case. Components splits a path on either
 * separator, and FindSkinFile walks those parts from the root or the working folder. At each step
 * it takes the exact entry when it exists, else the case-insensitive match that sorts first.
 * SkinFileExists and SkinFileFullName build on that walk.
 */
#include "document/skin_files.h"

#include <filesystem>
#include <vector>

#include "document/value_text.h"

namespace pavona {

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped: "\skins//Blue\" gives "skins" and "Blue".
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty())
        parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty())
    parts.push_back(part);
  return parts;
}

}  // namespace

char NativeSeparator() {
  return static_cast<char>(fs::path::preferred_separator);
}

std::string SkinFolderOf(const std::string& skinFile) {
  return fs::path(skinFile).parent_path().string() + NativeSeparator();
}

std::string FindSkinFile(const std::string& path) {
  if (path.empty())
    return {};
  std::error_code error;
  fs::path current = (path[0] == '/' || path[0] == '\\') ? fs::path("/") : fs::path(".");
  const bool relative = current == fs::path(".");
  for (const std::string& name : Components(path)) {
    fs::path exact = current / name;
    if (fs::exists(exact, error)) {
      current = exact;
      continue;
    }
    // A "." or ".." that is not there has no other spelling to match, so the lookup fails.
    if (name == "." || name == "..")
      return {};
    // Of several entries that differ only in case, the first in name order, whatever order
    // the folder lists them in.
    const std::string wanted = LowerAscii(name);
    bool found = false;
    fs::path match;
    for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
      const std::string entry = it->path().filename().string();
      if (LowerAscii(entry) == wanted && (!found || entry < match.filename().string())) {
        match = it->path();
        found = true;
      }
    }
    current = match;
    if (!found)
      return {};
  }
  std::string result = current.lexically_normal().string();
  // A relative lookup started at ".", so the "./" that this start added is removed again.
  if (relative && result.rfind("./", 0) == 0)
    result.erase(0, 2);
  return result;
}

bool SkinFileExists(const std::string& path) {
  return !FindSkinFile(path).empty();
}

std::string SkinFileFullName(const std::string& chosen) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(chosen, error);
  // When no absolute path can be formed, the name as given is looked up instead.
  if (error)
    full = chosen;
  const std::string found = FindSkinFile(full.string());
  return found.empty() ? full.string() : found;
}

}  // namespace pavona
