// The decoded pictures of the pages shown last, so that showing a page again (a page switch,
// the rebuild after a global change) does not read and decode its picture again. A kept
// picture stands for its file only while the file has the size and modification time it had
// when it was kept; a file changed on disk is read again.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace pavona {

class PagePictureCache {
 public:
  // How many pictures are kept besides the pinned one.
  static constexpr std::size_t kKept = 4;

  // The picture of the file at path (found ignoring letter case), as LoadSkinPicture reads it
  // and with its failures; kept for the next call.
  QImage Load(const std::string& path);
  // Keeps picture, read from path just now, until Clear (the first page of an open).
  void Pin(const std::string& path, const QImage& picture);
  void Clear() { entries_.clear(); }

 private:
  struct FileStamp {
    std::int64_t size = -1;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp& other) const {
      return size == other.size && modifiedNanoseconds == other.modifiedNanoseconds;
    }
  };
  struct Entry {
    std::string file;  // as found on disk
    FileStamp stamp;
    QImage picture;
    bool pinned = false;
  };
  static FileStamp StampOf(const std::string& file);
  void Keep(Entry entry);

  std::vector<Entry> entries_;  // the latest used last
};

}  // namespace pavona
