// Painting the page area zoomed, on the busiest screen of the large sample skin in the main
// window: a full paint of the view at 100%, 200% and 400%, and one drag step at 400% (a real
// pointer move through the window's handler, with the repaint of what it changed). Each
// paint goes through the window's own update and paint, as on screen. A full paint is timed
// twice: from the page image as it stands (a scroll or a zoom), and with the whole page
// painted afresh first (as after a page is shown or rebuilt). Prints the ratios of the
// zoomed paints to the paints at 100%, in wall and CPU time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "overlay/widgets/page_area.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "silent_prompts.h"

#include "ratio_reporter.h"

namespace {

using namespace pavona;

// The main window shown with the large sample skin open on its screen with the most objects.
class BusiestWindow {
 public:
  BusiestWindow() {
    if (!root_.isValid())
      throw std::runtime_error("no temporary folder");
    const QString skinFile = WriteSampleSkin(root_.filePath("large"), true);
    if (skinFile.isEmpty() || !form.OpenSkinFile(skinFile))
      throw std::runtime_error("the large sample skin did not open");
    form.FinishStripPictures();
    form.show();
    PageThumbnail* busiest = nullptr;
    std::size_t most = 0;
    for (PageThumbnail* thumbnail : form.controls().screensTab->findChildren<PageThumbnail*>()) {
      form.ShowThumbnailPage(thumbnail);
      if (form.state().canvas.StackingOrder().size() > most) {
        most = form.state().canvas.StackingOrder().size();
        busiest = thumbnail;
      }
    }
    form.ShowThumbnailPage(busiest);
    label = form.state().pageKey + " " + QString::number(most) + " objects";
    QApplication::processEvents();
  }

  PageArea& area() { return *form.controls().pageArea; }
  // Zooms about the middle of the page.
  void zoom(double factor) {
    area().setZoom(factor, QPointF(0, 0));
    const QRect view = area().viewRect();
    area().setScrollOffset(
        QPoint(static_cast<int>(area().pageSize().width() * factor / 2) - view.width() / 2,
               static_cast<int>(area().pageSize().height() * factor / 2) - view.height() / 2));
    QApplication::processEvents();
  }

  SilentPrompts prompts;
  MainWindow form{prompts};
  QString label;

 private:
  QTemporaryDir root_;
};

// Made at the first benchmark, and gone before the application.
std::unique_ptr<BusiestWindow> window;

BusiestWindow& Window() {
  if (!window)
    window = std::make_unique<BusiestWindow>();
  return *window;
}

void Send(PageArea& area, QEvent::Type type, const QPointF& at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&area, &event);
}

// Arguments: the zoom in percent, and 1 to paint the whole page afresh each time.
void FullPaint(benchmark::State& bench) {
  BusiestWindow& window = Window();
  window.zoom(bench.range(0) / 100.0);
  const bool afresh = bench.range(1) != 0;
  for (auto _ : bench) {
    if (afresh)
      window.form.state().canvas.NotifyChanged();
    window.area().update();
    QApplication::processEvents();
  }
  bench.SetLabel(window.label.toStdString());
}

// One page pixel to the right and back, a step each.
void DragStepAt400(benchmark::State& bench) {
  BusiestWindow& window = Window();
  window.zoom(4.0);
  PageArea& area = window.area();
  // The object under the middle of the view, grabbed there.
  const QPointF grab = QRectF(area.viewRect()).center();
  Send(area, QEvent::MouseButtonPress, grab);
  const OverlayObject* selected = window.form.state().canvas.selected();
  if (!selected || !window.form.state().dragActive) {
    bench.SkipWithError("nothing to drag in the middle of the view");
    return;
  }
  QApplication::processEvents();
  int step = 0;
  for (auto _ : bench) {
    Send(area, QEvent::MouseMove, grab + QPointF(4 * (++step % 2), 0));
    QApplication::processEvents();
  }
  Send(area, QEvent::MouseButtonRelease, grab);
  bench.SetLabel((selected->name + " on " + window.label).toStdString());
}

BENCHMARK(FullPaint)
    ->ArgsProduct({{100, 200, 400}, {0, 1}})
    ->ArgNames({"zoom", "afresh"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DragStepAt400)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  window.reset();
  const auto ratio = [&reporter](const std::string& name, const std::string& base) {
    const RatioReporter::Times found = reporter.Of(name);
    const RatioReporter::Times to = reporter.Of(base);
    if (found.wall <= 0 || to.wall <= 0 || to.cpu <= 0)
      return;
    std::printf("%s / %s: wall %.2f, CPU %.2f\n", name.c_str(), base.c_str(), found.wall / to.wall,
                found.cpu / to.cpu);
  };
  for (const std::string afresh : {"0", "1"}) {
    const std::string base = "FullPaint/zoom:100/afresh:" + afresh;
    for (const std::string zoom : {"200", "400"})
      ratio("FullPaint/zoom:" + zoom + "/afresh:" + afresh, base);
  }
  ratio("DragStepAt400", "FullPaint/zoom:100/afresh:1");
  benchmark::Shutdown();
  return 0;
}
