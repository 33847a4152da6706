// The skin named when the editor starts, read while the window is still being made: its
// skin.xml parsed on a thread of its own, its first page's picture on the pool.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "document/skin_document.h"
#include "session/available_pages.h"
#include "shell/disk_state.h"
#include "shell/thumbnail_pictures.h"

namespace pavona {

class SkinReadAhead {
 public:
  // Starts reading chosenFile (found ignoring letter case), the skin's page lists and its
  // first page's picture. Nothing is reported here: the open that takes the read reports it.
  explicit SkinReadAhead(const std::string& chosenFile);
  // Waits for the skin file's read: the thread never outlives what it reads into.
  ~SkinReadAhead();
  SkinReadAhead(const SkinReadAhead&) = delete;
  SkinReadAhead& operator=(const SkinReadAhead&) = delete;

  // The skin file's full name, as an open of chosenFile names it.
  const std::string& FileName() const { return fileName_; }
  // Waits for the skin file's read; whether it was read and still has the size and time it had
  // then, so that an open now would read what was read ahead. After a failed read the open
  // reads the file itself, which may have come since, and reports what it finds.
  bool StillCurrent();

  // Each hands its part over once; the open takes all three.
  AvailablePages TakeAvailablePages();
  std::unique_ptr<StripPicturesReading> TakePictures();
  // Once StillCurrent: moves what the read loaded into document and returns the state of the
  // bytes parsed.
  DiskState TakeDocument(SkinDocument& document);

 private:
  void Read();

  std::string fileName_;
  AvailablePages available_;
  std::unique_ptr<StripPicturesReading> pictures_;
  SkinDocument document_;
  std::optional<DiskState> fileOnDisk_;
  std::future<void> reading_;
};

}  // namespace pavona
