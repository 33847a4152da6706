#include "shell/thumbnail_pictures.h"

#include <QFile>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <memory>

#include "document/regular_file.h"
#include "document/skin_error.h"
#include "document/skin_files.h"
#include "overlay/picture_loader.h"
#include "session/available_pages.h"
#include "shell/picture_halving.h"
#include "shell/png_halved_read.h"

namespace pavona {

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

namespace {

// A thumbnail's picture halved as it is decoded, when the thumbnail halves it first and the
// file is a plain PNG; null otherwise, and on any error (the usual read then reports it).
QImage ReadHalvedForThumbnail(const PictureTask& task) {
  const std::string found = FindSkinFile(task.file);
  if (found.empty())
    return QImage();
  std::unique_ptr<RegularFile> regular;
  try {
    regular = std::make_unique<RegularFile>(found, "picture");
  } catch (const SkinError&) {
    return QImage();
  }
  // Larger files are left to the usual read, which never holds the whole file.
  constexpr std::uint64_t kLargestFileRead = 16 * 1024 * 1024;
  if (regular->size() > kLargestFileRead)
    return QImage();
  QFile file;
  if (!file.open(regular->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return QImage();
  return ReadPngHalved(file,
                       [&task](const QSize& size) { return ThumbnailHalvesFirst(size, task.box); });
}

// Runs on a pool thread: nothing may escape it.
PictureRead ReadPicture(const PictureTask& task) {
  PictureRead read;
  try {
    if (!task.keepFull) {
      const QImage halved = ReadHalvedForThumbnail(task);
      if (!halved.isNull()) {
        read.thumbnail = ThumbnailOf(halved, task.box);
        // The reader gives a picture with alpha unpremultiplied, and so its thumbnail.
        if (halved.format() == QImage::Format_ARGB32_Premultiplied)
          read.thumbnail.convertTo(QImage::Format_ARGB32);
        return read;
      }
    }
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

namespace {

QSize ThumbnailSize(const QSize& picture, const QSize& box) {
  return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Smooth scaling averages each pixel into its target's with weights, a picture's whole size
// at each open; halving first while eight times the target or more does most of that
// averaging at a fraction of the cost, and the smooth scaling of the rest keeps its quality.
// An odd side would stretch the halved picture by half a pixel.
bool HalvingPays(const QSize& picture, const QSize& thumbnail) {
  return picture.width() >= 8 * thumbnail.width() && picture.height() >= 8 * thumbnail.height() &&
         picture.width() % 2 == 0 && picture.height() % 2 == 0;
}

}  // namespace

bool ThumbnailHalvesFirst(const QSize& picture, const QSize& box) {
  return HalvingPays(picture, ThumbnailSize(picture, box));
}

QImage ThumbnailOf(const QImage& picture, const QSize& box) {
  const QSize size = ThumbnailSize(picture.size(), box);
  const auto halvingPays = [&size](const QImage& image) { return HalvingPays(image.size(), size); };
  // The smooth scaling works in these formats (the last converted to the second) and gives
  // the picture's own format back.
  const QImage::Format format = picture.format();
  if (!halvingPays(picture) ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
       format != QImage::Format_ARGB32))
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage shrunk = format == QImage::Format_ARGB32
                      ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      : picture;
  while (halvingPays(shrunk))
    shrunk = HalvedPicture(shrunk);
  return shrunk.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(format);
}

StripPicturesReading::StripPicturesReading(const std::string& skinFolder, const PageList& screens,
                                           const PageList& dialogs, bool keepFirstPage)
    : screenCount_(screens.imageFiles.size()) {
  const StripGeometry screenStrip = ScreensStripGeometry();
  // The per-row count does not change the thumbnail size.
  const StripGeometry dialogStrip = DialogsStripGeometry(13);
  AddTasks(tasks_, ScreensFolder(skinFolder), screens.imageFiles,
           QSize(screenStrip.thumbWidth, screenStrip.thumbHeight));
  AddTasks(tasks_, DialogsFolder(skinFolder), dialogs.imageFiles,
           QSize(dialogStrip.thumbWidth, dialogStrip.thumbHeight));
  if (keepFirstPage && !tasks_.empty())
    tasks_.front().keepFull = true;
  count_ = tasks_.size();
  reads_.resize(count_);
  done_.resize(tasks_.size(), false);

  // While the caller goes on, its thread keeps a core; with one core, the two share it.
  mostAtOnce_ = std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
  // The first page's picture alone shares the machine with the caller's work (the skin
  // file's parse); the thumbnails' reads start once the first page is asked for.
  StartReads(keepFirstPage ? std::min<std::size_t>(count_, 1) : count_);
}

StripPicturesReading::~StripPicturesReading() {
  {
    const QMutexLocker lock(&handOver_);
    queue_.reset();
  }
  QMutexLocker lock(&starting_);
  dropped_ = true;
  while (running_ > 0)
    changed_.wait(&starting_);
}

void StripPicturesReading::StartReads(std::size_t upTo) {
  const QMutexLocker lock(&starting_);
  allowed_ = std::max(allowed_, upTo);
  StartAllowedReaders();
}

void StripPicturesReading::StartAllowedReaders() {
  // The global pool has one thread a core. Qt's smooth scaling spreads a large picture over
  // that same pool unless it already runs on one of its threads, so each reader decodes and
  // scales its pictures on one thread, with no pool inside the pool.
  QThreadPool* pool = QThreadPool::globalInstance();
  while (!dropped_ && running_ < mostAtOnce_ &&
         next_ + static_cast<std::size_t>(running_) < allowed_) {
    ++running_;
    pool->start([this] { Read(); });
  }
}

void StripPicturesReading::Read() {
  for (;;) {
    std::size_t read = 0;
    {
      const QMutexLocker lock(&starting_);
      if (dropped_ || next_ >= allowed_) {
        if (--running_ == 0)
          changed_.wakeAll();
        return;
      }
      read = next_++;
    }
    reads_[read] = ReadPicture(tasks_[read]);
    Finish(read);
  }
}

struct HandOverQueue {
  QObject* receiver;
  std::function<void(std::size_t)> onRead;
  QMutex mutex;
  // Done and not handed over yet, in the order they were done.
  std::vector<std::size_t> done;
  // Whether a hand-over is on its way through the receiver's event queue: reads done before it
  // arrives go with it, one event for all.
  bool posted = false;

  void Add(const std::shared_ptr<HandOverQueue>& self, std::size_t read) {
    const QMutexLocker lock(&mutex);
    done.push_back(read);
    if (posted)
      return;
    posted = true;
    QMetaObject::invokeMethod(
        receiver, [self] { self->HandOverDone(); }, Qt::QueuedConnection);
  }

  // On the receiver's thread: the reads done meanwhile, to onRead. What this reading holds is
  // not touched: it may be gone by now.
  void HandOverDone() {
    std::vector<std::size_t> taken;
    {
      const QMutexLocker lock(&mutex);
      taken.swap(done);
      posted = false;
    }
    for (const std::size_t read : taken)
      onRead(read);
  }
};

void StripPicturesReading::Finish(std::size_t read) {
  {
    const QMutexLocker lock(&handOver_);
    done_[read] = true;
    if (queue_)
      queue_->Add(queue_, read);
  }
  if (read == 0)
    firstFinished_.release();
  const QMutexLocker lock(&starting_);
  if (++finished_ == count_)
    changed_.wakeAll();
}

QImage StripPicturesReading::TakeFirstPage() {
  if (tasks_.empty())
    return QImage();
  firstFinished_.acquire();
  return std::move(reads_.front().full);
}

void StripPicturesReading::StartAll() {
  StartReads(count_);
}

void StripPicturesReading::HandOver(QObject* receiver,
                                    std::function<void(std::size_t read)> onRead) {
  const QMutexLocker lock(&handOver_);
  queue_ = std::make_shared<HandOverQueue>();
  queue_->receiver = receiver;
  queue_->onRead = std::move(onRead);
  for (std::size_t n = 0; n < done_.size(); ++n)
    if (done_[n])
      queue_->Add(queue_, n);
}

StripPicture StripPicturesReading::Picture(std::size_t read) const {
  const PictureRead& picture = reads_.at(read);
  const bool screen = read < screenCount_;
  return {screen, screen ? read : read - screenCount_, picture.thumbnail, picture.failure};
}

void StripPicturesReading::WaitForAll() {
  if (waited_)
    return;
  QMutexLocker lock(&starting_);
  // The caller's thread waits: every core reads.
  mostAtOnce_ = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
  allowed_ = count_;
  StartAllowedReaders();
  while (finished_ < count_)
    changed_.wait(&starting_);
  waited_ = true;
}

StripPictures StripPicturesReading::Take() {
  WaitForAll();
  StripPictures pictures;
  for (std::size_t n = 0; n < reads_.size(); ++n) {
    const bool screen = n < screenCount_;
    (screen ? pictures.screens : pictures.dialogs).push_back(std::move(reads_[n].thumbnail));
    (screen ? pictures.screenFailures : pictures.dialogFailures)
        .push_back(std::move(reads_[n].failure));
  }
  if (!reads_.empty() && !reads_.front().full.isNull())
    pictures.firstPagePicture = std::move(reads_.front().full);
  return pictures;
}

StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs, bool keepFirstPage) {
  return StripPicturesReading(skinFolder, screens, dialogs, keepFirstPage).Take();
}

}  // namespace pavona
