/*
 * Reads every extended attribute of a source path and of an open descriptor into name-to-value
 * maps, then makes the descriptor's set match the source's. ReadGrowing sizes each list or value
 * with a zero-size query before reading it. SplitNames cuts the name list apart, and
 * ReadAttributes joins the two into a map. A file system without attribute support counts as
 * having none, so nothing needs copying when neither side has any.
 */
#include "document/extended_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <map>
#include <optional>
#include <vector>

namespace pavona {

namespace {

using Attributes = std::map<std::string, std::string>;

// Calls read(buffer, size) until the buffer is large enough for what it reads.
template <typename Read>
std::optional<std::string> ReadGrowing(Read&& read) {
  std::string buffer;
  for (;;) {
    // The size query comes first: a negative result is an error, and zero means an empty list or
    // value, which is returned as an empty string.
    const ssize_t needed = read(nullptr, 0);
    if (needed <= 0)
      return needed == 0 ? std::optional<std::string>(std::string()) : std::nullopt;
    buffer.resize(static_cast<std::size_t>(needed));
    const ssize_t n = read(buffer.data(), buffer.size());
    if (n >= 0) {
      buffer.resize(static_cast<std::size_t>(n));
      return buffer;
    }
    if (errno != ERANGE)  // it grew in between: ask again
      return std::nullopt;
  }
}

std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  // Names each end in a NUL, so "user.a\0user.b\0" gives "user.a" and "user.b". A last name
  // without its NUL is still taken whole, because find then gives npos.
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = list.find('\0', start);
    names.push_back(list.substr(start, end - start));
    start = end == std::string::npos ? list.size() : end + 1;
  }
  return names;
}

bool Unsupported() {
  return errno == ENOTSUP;
}

// All of a file's attributes; empty where the file system has none.
template <typename List, typename Get>
std::optional<Attributes> ReadAttributes(List&& list, Get&& get) {
  // A list that fails with ENOTSUP means the file system keeps no attributes, which yields an
  // empty map rather than a failure.
  const std::optional<std::string> names = ReadGrowing(list);
  if (!names)
    return Unsupported() ? std::optional<Attributes>(Attributes{}) : std::nullopt;
  Attributes attributes;
  for (const std::string& name : SplitNames(*names)) {
    const std::optional<std::string> value =
        ReadGrowing([&](char* buffer, std::size_t size) { return get(name, buffer, size); });
    // One unreadable value fails the whole read, so the copy never acts on part of a set.
    if (!value)
      return std::nullopt;
    attributes[name] = *value;
  }
  return attributes;
}

}  // namespace

bool CopyExtendedAttributes(const std::string& source, int fd) {
  const std::optional<Attributes> wanted = ReadAttributes(
      [&](char* buffer, std::size_t size) { return ::listxattr(source.c_str(), buffer, size); },
      [&](const std::string& name, char* buffer, std::size_t size) {
        return ::getxattr(source.c_str(), name.c_str(), buffer, size);
      });
  const std::optional<Attributes> present =
      ReadAttributes([&](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); },
                     [&](const std::string& name, char* buffer, std::size_t size) {
                       return ::fgetxattr(fd, name.c_str(), buffer, size);
                     });
  if (!wanted || !present)
    return false;
  // Attributes the target has that the source lacks are removed first.
  for (const auto& [name, value] : *present) {
    if (wanted->count(name) == 0 && ::fremovexattr(fd, name.c_str()) != 0)
      return false;
  }
  // Only missing or differing values are written; flag 0 lets fsetxattr create or replace.
  for (const auto& [name, value] : *wanted) {
    const auto found = present->find(name);
    if ((found == present->end() || found->second != value) &&
        ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
      return false;
  }
  return true;
}

}  // namespace pavona
