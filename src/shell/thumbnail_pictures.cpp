#include "shell/thumbnail_pictures.h"

#include <QSemaphore>
#include <QThreadPool>
#include <exception>

#include "overlay/picture_loader.h"
#include "shell/available_pages.h"

namespace pavona {

namespace {

struct PictureTask {
  std::string file;
  QSize box;
  bool keepFull = false;
};

struct PictureRead {
  QImage thumbnail;
  QImage full;
  std::string failure;
};

// Runs on a pool thread: nothing may escape it.
PictureRead ReadPicture(const PictureTask& task) {
  PictureRead read;
  try {
    QImage picture = LoadSkinPicture(task.file);
    read.thumbnail = ThumbnailOf(picture, task.box);
    if (task.keepFull)
      read.full = std::move(picture);
  } catch (const std::exception& error) {
    read.failure = error.what();
  } catch (...) {
    read.failure = "Cannot open file \"" + task.file + "\"";
  }
  return read;
}

// Every task on the global pool, which has one thread a core. The calling thread only waits:
// Qt's smooth scaling spreads a large picture over that same pool unless it already runs on
// one of its threads, so each task decodes and scales its picture on one thread, with no
// pool inside the pool.
std::vector<PictureRead> ReadOnPool(const std::vector<PictureTask>& tasks) {
  std::vector<PictureRead> reads(tasks.size());
  QSemaphore finished;
  QThreadPool* pool = QThreadPool::globalInstance();
  for (std::size_t n = 0; n < tasks.size(); ++n)
    pool->start([&tasks, &reads, &finished, n] {
      reads[n] = ReadPicture(tasks[n]);
      finished.release();
    });
  finished.acquire(static_cast<int>(tasks.size()));
  return reads;
}

void AddTasks(std::vector<PictureTask>& tasks, const std::string& folder,
              const std::vector<std::string>& images, const QSize& box) {
  for (const std::string& image : images)
    tasks.push_back({folder + image, box, false});
}

}  // namespace

std::vector<std::string> StripPictures::Failures() const {
  std::vector<std::string> all;
  for (const auto* failures : {&screenFailures, &dialogFailures})
    for (const std::string& failure : *failures)
      if (!failure.empty())
        all.push_back(failure);
  return all;
}

QImage ThumbnailOf(const QImage& picture, const QSize& box) {
  return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs, bool keepFirstPage) {
  const StripGeometry screenStrip = ScreensStripGeometry();
  // The per-row count does not change the thumbnail size.
  const StripGeometry dialogStrip = DialogsStripGeometry(13);
  std::vector<PictureTask> tasks;
  AddTasks(tasks, ScreensFolder(skinFolder), screens.imageFiles,
           QSize(screenStrip.thumbWidth, screenStrip.thumbHeight));
  AddTasks(tasks, DialogsFolder(skinFolder), dialogs.imageFiles,
           QSize(dialogStrip.thumbWidth, dialogStrip.thumbHeight));
  if (keepFirstPage && !tasks.empty())
    tasks.front().keepFull = true;

  std::vector<PictureRead> reads = ReadOnPool(tasks);
  StripPictures pictures;
  for (std::size_t n = 0; n < reads.size(); ++n) {
    const bool screen = n < screens.imageFiles.size();
    (screen ? pictures.screens : pictures.dialogs).push_back(std::move(reads[n].thumbnail));
    (screen ? pictures.screenFailures : pictures.dialogFailures)
        .push_back(std::move(reads[n].failure));
  }
  if (!reads.empty())
    pictures.firstPagePicture = std::move(reads.front().full);
  return pictures;
}

}  // namespace pavona
