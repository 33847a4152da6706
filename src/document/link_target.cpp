#include "document/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "document/skin_error.h"

namespace pavona {

namespace fs = std::filesystem;

namespace {

// The system follows at most this many links in one path (Linux's own limit).
constexpr int kMostLinks = 40;

std::string LinkText(const std::string& fileName, const fs::path& link, const struct stat& info) {
  std::string text(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 4096, '\0');
  const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
  if (n <= 0)
    throw SkinError("Cannot write file \"" + fileName + "\". " +
                    std::strerror(n < 0 ? errno : ENOENT));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

bool IsFolder(const fs::path& folder) {
  struct stat info;
  return ::stat(folder.empty() ? "." : folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string FileBehindLinks(const std::string& fileName) {
  fs::path path(fileName);
  std::string lastLink;  // the text of the last link followed, as the user's tools show it
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
      // A new file, or an error the write itself reports.
      if (errno != ENOENT || lastLink.empty() || IsFolder(path.parent_path()))
        return path.string();
      throw SkinError("Cannot write file \"" + fileName + "\". It is a link to \"" + lastLink +
                      "\", whose folder does not exist.");
    }
    if (!S_ISLNK(info.st_mode))
      return path.string();
    lastLink = LinkText(fileName, path, info);
    const fs::path target(lastLink);
    // A relative link counts from the link's own folder, which the system resolves itself.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  throw SkinError("Cannot write file \"" + fileName + "\". " + std::strerror(ELOOP));
}

}  // namespace pavona
