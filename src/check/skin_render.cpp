/*
 * PaintShownPage paints the page built in an EditorState, leaving out the shapes only when
 * editorMarks is off. SkinRender keeps one Worker, a state and a recorder, per thread. The
 * constructor opens the first worker's document and lists the pages from it. In Run, the workers
 * take page indexes from one shared atomic counter until none are left. The first worker runs on
 * the calling thread, and each other worker opens its own copy on its own thread the first time it
 * runs.
 */
#include "check/skin_render.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "check/png_writer.h"
#include "check/show_recorder.h"
#include "document/skin_error.h"
#include "overlay/page_paint.h"
#include "overlay/picture_loader.h"
#include "session/editor_state.h"

namespace pavona {

namespace {

// The canvas without the objects the editor draws only to edit them.
class ShapesHidden {
 public:
  // Only shapes that are visible are hidden and remembered, so the destructor makes visible again
  // exactly those, and shapes hidden before stay hidden.
  explicit ShapesHidden(const OverlayModel& canvas) {
    for (OverlayObject* object : canvas.StackingOrder())
      if (object->isShape() && object->visible) {
        object->visible = false;
        hidden_.push_back(object);
      }
  }
  ~ShapesHidden() {
    for (OverlayObject* object : hidden_)
      object->visible = true;
  }
  ShapesHidden(const ShapesHidden&) = delete;
  ShapesHidden& operator=(const ShapesHidden&) = delete;

 private:
  std::vector<OverlayObject*> hidden_;
};

}  // namespace

QImage PaintShownPage(const EditorState& state, const RenderOptions& options) {
  const QImage& picture = state.pagePicture;
  // The image has the picture's size; the origin offset and the clip region cut the painting to
  // the picture.
  QImage image(picture.size(), QImage::Format_RGB32);
  {
    // The optional scope ends before scaling, so the shapes are visible again as soon as painting
    // is done.
    std::optional<ShapesHidden> hidden;
    if (!options.editorMarks)
      hidden.emplace(state.canvas);
    const QPoint origin(kPictureLeft, kPictureTop);
    PaintPage(image, origin, QRegion(QRect(origin, picture.size())), picture, &state.canvas,
              kCanvasColour, kCanvasTextColour);
  }
  // Every pixel becomes a square of pixels: the page exactly as the editor shows it, larger.
  if (options.scale > 1)
    return image.scaled(image.size() * options.scale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
  return image;
}

bool WritePagePng(const QImage& image, QIODevice& device) {
  const QByteArray png = EncodePagePng(image);
  // An empty encoding counts as a failure; otherwise every byte must reach the device.
  return !png.isEmpty() && device.write(png) == png.size();
}

struct SkinRender::Worker {
  EditorState state;
  ShowRecorder recorder;
};

SkinRender::SkinRender(const std::string& fileName, std::string bytes, int threads)
    : fileName_(fileName), bytes_(bytes) {
  // Documents are made and destroyed on this thread; the others only read and build.
  for (int n = 0; n < std::max(1, threads); ++n)
    workers_.push_back(std::make_unique<Worker>());
  Worker& first = *workers_.front();
  OpenSkinCopy(first.state, fileName, std::move(bytes));
  pages_ = SkinPages(first.state);
}

SkinRender::~SkinRender() = default;

const SkinPage* SkinRender::Find(const std::string& nameOrKey) const {
  for (const SkinPage& page : pages_)
    if (page.name == nameOrKey || page.key.toStdString() == nameOrKey)
      return &page;
  return nullptr;
}

void SkinRender::Run(const std::vector<std::size_t>& which, const RenderOptions& options,
                     const PageDone& done) {
  std::atomic<std::size_t> next{0};
  const auto work = [&](Worker& worker) {
    worker.state.prompts = &worker.recorder;
    worker.recorder.Watch(worker.state.document);
    // Each next++ hands one index to exactly one worker; a worker stops once its index passes the
    // end of which.
    for (std::size_t at = next++; at < which.size(); at = next++) {
      const SkinPage& page = pages_.at(which[at]);
      std::string error;
      QImage image;
      try {
        const QImage picture = LoadSkinPicture(page.pictureFile);
        try {
          ShowSkinPage(worker.state, page, picture);
        } catch (const SkinError& stopped) {
          error = stopped.what();  // what was built before is shown, as in the window
        }
        // The page is painted even after a show error, but an unreadable picture leaves image a
        // null QImage.
        image = PaintShownPage(worker.state, options);
      } catch (const SkinError& unreadable) {
        error = unreadable.what();
      }
      // The recorded messages are dropped, so they do not carry over into the next page of this
      // worker.
      worker.recorder.Take();
      done(page, image, error);
    }
  };
  // With 4 workers and 2 pages this starts 2 threads; with no page it uses only the calling
  // thread, whose loop ends at once.
  const std::size_t threads = std::min(workers_.size(), std::max<std::size_t>(1, which.size()));
  std::vector<std::thread> running;
  for (std::size_t n = 1; n < threads; ++n) {
    Worker& worker = *workers_[n];
    running.emplace_back([this, &work, &worker] {
      // A worker's document is opened only on its first Run; later Runs reuse it.
      if (!worker.state.document.IsLoaded())
        OpenSkinCopy(worker.state, fileName_, bytes_);  // parsed, like the pages, in parallel
      work(worker);
    });
  }
  work(*workers_.front());
  // Joining before returning keeps next, work and which alive for as long as any thread uses them.
  for (std::thread& thread : running)
    thread.join();
}

}  // namespace pavona
