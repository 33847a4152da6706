// The small pictures of a thumbnail strip. Thumbnails keep only these; the page picture is
// read again when its page is shown, so a big skin does not hold every page decoded.
#pragma once

#include <QImage>
#include <QSemaphore>
#include <QSize>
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

struct PictureTask;
struct PictureRead;

// Both strips' thumbnails for these lists of a skin in skinFolder, sized by the strip
// geometries; with keepFirstPage, also the first page's full picture from the same read.
// Pictures are read and scaled on the global thread pool, one picture a task, from the
// moment this is made; the caller's thread is free meanwhile. A picture that cannot be read
// is reported in the result, never thrown.
class StripPicturesReading {
 public:
  StripPicturesReading(const std::string& skinFolder, const PageList& screens,
                       const PageList& dialogs, bool keepFirstPage);
  // Waits for the reads that are still running: they never outlive what they read into.
  ~StripPicturesReading();
  StripPicturesReading(const StripPicturesReading&) = delete;
  StripPicturesReading& operator=(const StripPicturesReading&) = delete;

  // Waits for every read and hands the pictures over; call once.
  StripPictures Take();

 private:
  void Wait();

  std::vector<PictureTask> tasks_;
  std::vector<PictureRead> reads_;
  std::size_t screenCount_;
  QSemaphore finished_;
  bool waited_ = false;
};

// StripPicturesReading(...).Take().
StripPictures LoadStripPictures(const std::string& skinFolder, const PageList& screens,
                                const PageList& dialogs, bool keepFirstPage = false);

}  // namespace pavona
