// The small pictures of a thumbnail strip. Thumbnails keep only these; the page picture is
// read again when its page is shown, so a big skin does not hold every page decoded.
#pragma once

#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSize>
#include <QWaitCondition>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/page_catalog.h"
#include "session/editor_state.h"

namespace pavona {

// The pictures of both strips, in the order of their page lists.
struct StripPictures {
  std::vector<QImage> screens;
  std::vector<QImage> dialogs;
  // Parallel to the pictures: why a page's picture could not be read (the loader's message),
  // empty for a picture that was read. A failed picture has a null thumbnail.
  std::vector<std::string> screenFailures;
  std::vector<std::string> dialogFailures;
  // The first page's full picture (the first screen's, else the first dialog's) when it was
  // asked for and could be read.
  QImage firstPagePicture;

  // Every failure, the screens' first, each strip in its order.
  std::vector<std::string> Failures() const;
};

// The picture scaled to fit inside box with its proportions kept.
QImage ThumbnailOf(const QImage& picture, const QSize& box);
// Whether ThumbnailOf halves an RGB32 picture of this size first; ThumbnailOf of the halved
// picture then gives the same thumbnail.
bool ThumbnailHalvesFirst(const QSize& picture, const QSize& box);

struct PictureTask;
struct PictureRead;
struct HandOverQueue;

// One strip picture as read: its thumbnail, or why it could not be read.
struct StripPicture {
  bool screen = true;
  std::size_t index = 0;  // in its strip's page list
  QImage thumbnail;
  std::string failure;
};

// Both strips' thumbnails for these lists of a skin in skinFolder, sized by the strip
// geometries; with keepFirstPage, also the first page's full picture from the same read.
// Pictures are read and scaled on the global thread pool, one picture a task, from the
// moment this is made; with keepFirstPage only the first page's picture, the others from
// StartAll (or a wait for all). The caller's thread is free meanwhile, and the reads leave it
// a core of its own (and the display server, which shows what it paints) until it waits for
// them all. A picture that cannot be read is reported in the result, never thrown.
class StripPicturesReading {
 public:
  StripPicturesReading(const std::string& skinFolder, const PageList& screens,
                       const PageList& dialogs, bool keepFirstPage);
  // Reads not yet started are dropped; the ones running are waited for: they never outlive
  // what they read into. Nothing is handed over after this.
  ~StripPicturesReading();
  StripPicturesReading(const StripPicturesReading&) = delete;
  StripPicturesReading& operator=(const StripPicturesReading&) = delete;

  // Waits for the first page's read only and hands its full picture over (null when it could
  // not be read or was not kept); call once, before Take.
  QImage TakeFirstPage();
  // Starts the reads not started yet.
  void StartAll();

  // From now on each finished read, also one finished before, is handed to onRead on
  // receiver's thread, through its event queue; receiver outlives this reading.
  void HandOver(QObject* receiver, std::function<void(std::size_t read)> onRead);
  // Read n's picture, once it was handed over.
  StripPicture Picture(std::size_t read) const;
  std::size_t Count() const { return count_; }

  // Waits for every read; their pictures are then at hand through Picture.
  void WaitForAll();
  // Waits for every read and hands the pictures over; call once.
  StripPictures Take();

 private:
  // Lets the reads before upTo start, mostAtOnce_ at a time.
  void StartReads(std::size_t upTo);
  // Starts readers while fewer than mostAtOnce_ run and reads are left for them; the caller
  // holds starting_.
  void StartAllowedReaders();
  // A reader: one pool task that reads the allowed pictures one after another until none is
  // left. One task for many pictures, rather than one a picture, spares the pool's threads a
  // hand-off (and this machine's cores a switch) at every picture.
  void Read();
  void Finish(std::size_t read);

  std::vector<PictureTask> tasks_;
  std::vector<PictureRead> reads_;
  std::size_t screenCount_;
  std::size_t count_ = 0;
  // Guards the reads' progress: which may start, which is next, how many readers run and how
  // many reads have finished. changed_ tells a waiter when the last read finishes or the last
  // reader stops, and only then.
  QMutex starting_;
  QWaitCondition changed_;
  std::size_t allowed_ = 0;
  std::size_t next_ = 0;
  std::size_t finished_ = 0;
  int running_ = 0;
  int mostAtOnce_ = 1;
  QSemaphore firstFinished_;
  bool dropped_ = false;
  // Guards the hand-over: which reads are done, and whom to tell.
  QMutex handOver_;
  std::vector<bool> done_;
  std::shared_ptr<HandOverQueue> queue_;
  bool waited_ = false;
};

// StripPicturesReading(...).Take().
StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs, bool keepFirstPage = false);

}  // namespace pavona
