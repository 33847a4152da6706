/*
 * The constructor finds the page lists and starts the pictures at once, then parses the skin file
 * on a thread through RunBeside. StillCurrent and TakeDocument wait for that read before touching
 * what it fills, and the destructor waits so the thread never outlives those members.
 */
#include "shell/skin_read_ahead.h"

#include <QFileInfo>
#include <chrono>

#include "document/run_beside.h"
#include "document/skin_files.h"

namespace pavona {

SkinReadAhead::SkinReadAhead(const std::string& chosenFile)
    : fileName_(SkinFileFullName(chosenFile)) {
  const std::string folder = SkinFolderOf(fileName_);
  available_ = FindAvailablePages(folder);
  pictures_ =
      std::make_unique<StripPicturesReading>(folder, available_.screens, available_.dialogs, true);
  reading_ = RunBeside([this] { Read(); });
}

SkinReadAhead::~SkinReadAhead() {
  // A read never started is not started now.
  if (reading_.valid() &&
      reading_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
    reading_.wait();
}

void SkinReadAhead::Read() {
  // When the load throws, fileOnDisk_ stays empty, which StillCurrent reports as false.
  fileOnDisk_ = LoadWithDiskState(document_, fileName_);
}

bool SkinReadAhead::StillCurrent() {
  reading_.wait();
  if (!fileOnDisk_)
    return false;
  const QFileInfo file(QString::fromStdString(fileName_));
  // Only size and modification time are compared, so a change that keeps both goes unseen.
  return file.exists() && file.size() == fileOnDisk_->size &&
         file.lastModified() == fileOnDisk_->modified;
}

AvailablePages SkinReadAhead::TakeAvailablePages() {
  return std::move(available_);
}

std::unique_ptr<StripPicturesReading> SkinReadAhead::TakePictures() {
  return std::move(pictures_);
}

DiskState SkinReadAhead::TakeDocument(SkinDocument& document) {
  // get also rethrows a failed read's error and invalidates the future, so the destructor skips
  // its wait.
  reading_.get();
  document = std::move(document_);
  return std::move(*fileOnDisk_);
}

}  // namespace pavona
