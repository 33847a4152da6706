/*
 * Keeps decoded pictures by the file found on disk, latest used last, and reuses one only while
 * the file's size and modification time match. Load and Pin both store through Keep, which trims
 * unpinned entries to kKept.
 */
#include "overlay/page_picture_cache.h"

#include <sys/stat.h>

#include <algorithm>

#include "document/skin_files.h"
#include "overlay/picture_loader.h"

namespace pavona {

PagePictureCache::FileStamp PagePictureCache::StampOf(const std::string& file) {
  struct stat info;
  // An empty name, a failed stat or a non-regular file gives size -1, which neither Load nor Pin
  // ever keeps.
  if (file.empty() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return FileStamp();
  return {static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

QImage PagePictureCache::Load(const std::string& path) {
  const std::string file = FindSkinFile(path);
  const FileStamp stamp = StampOf(file);
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.file == file; });
  if (found != entries_.end()) {
    // Taken out either way: a matching entry, pinned or not, returns at the end as the latest
    // used; a stale one is dropped.
    Entry entry = std::move(*found);
    entries_.erase(found);
    if (stamp.size >= 0 && entry.stamp == stamp) {
      const QImage picture = entry.picture;
      entries_.push_back(std::move(entry));
      return picture;
    }
  }
  // Read as always when the file is missing or changed: the failure says why.
  const QImage picture = LoadSkinPicture(path);
  // A file that exists is kept even when the read failed and picture is null.
  if (stamp.size >= 0)
    Keep({file, stamp, picture, false});
  return picture;
}

void PagePictureCache::Pin(const std::string& path, const QImage& picture) {
  const std::string file = FindSkinFile(path);
  const FileStamp stamp = StampOf(file);
  if (picture.isNull() || stamp.size < 0)
    return;
  // Replaces any entry of that file, so each file has one entry.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& entry) { return entry.file == file; }),
                 entries_.end());
  Keep({file, stamp, picture, true});
}

void PagePictureCache::Keep(Entry entry) {
  entries_.push_back(std::move(entry));
  // Pinned entries never count: with five unpinned ones, the one nearest the front is erased.
  const auto unpinned = [this] {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& each) { return !each.pinned; });
  };
  // The least recently used unpinned picture goes first.
  while (static_cast<std::size_t>(unpinned()) > kKept)
    entries_.erase(std::find_if(entries_.begin(), entries_.end(),
                                [](const Entry& each) { return !each.pinned; }));
}

}  // namespace pavona
