// Keeping unsaved work on the large sample skin: one drag step through the page area's mouse
// events with its paint, against writing the recovery file after an edit, as the recovery
// timer does. The second over the first is the recovery file's cost in drag steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

#include "overlay/widgets/page_area.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "silent_prompts.h"

namespace {

using namespace pavona;

// Alt is held: snapping would pull a step of a pixel or two back to where the shape lay, and
// the drag would change nothing.
void SendMouse(PageArea* area, QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), button, held,
                    Qt::AltModifier);
  QApplication::sendEvent(area, &event);
}

// The window on the large sample skin's busiest screen, a shape in its middle pressed.
class BusyWindow {
 public:
  BusyWindow() {
    QStandardPaths::setTestModeEnabled(true);  // the recovery file goes to a test folder
    if (!root_.isValid())
      throw std::runtime_error("no temporary folder");
    const QString skinFile = WriteSampleSkin(root_.filePath("large"), true);
    if (skinFile.isEmpty() || !window.OpenSkinFile(skinFile))
      throw std::runtime_error("the large sample skin did not open");
    window.FinishStripPictures();
    window.show();
    PageThumbnail* busiest = nullptr;
    std::size_t most = 0;
    for (PageThumbnail* page : window.controls().screensTab->findChildren<PageThumbnail*>(
             QString(), Qt::FindDirectChildrenOnly)) {
      window.ShowThumbnailPage(page);
      if (window.state().canvas.StackingOrder().size() > most) {
        most = window.state().canvas.StackingOrder().size();
        busiest = page;
      }
    }
    window.ShowThumbnailPage(busiest);
    area = window.controls().pageArea;
    const QRect inner = area->rect().adjusted(60, 60, -60, -60);
    for (OverlayObject* object : window.state().canvas.CanvasOwned())
      if (object->kind() == ObjectKind::ButtonShape && inner.contains(object->bounds) &&
          window.state().canvas.TopmostAt(object->bounds.topLeft() + QPoint(2, 2)) == object) {
        grab = object->bounds.topLeft() + QPoint(2, 2);
        break;
      }
    if (grab.isNull())
      throw std::runtime_error("no shape to drag");
    SendMouse(area, QEvent::MouseButtonPress, grab, Qt::LeftButton);
  }

  std::string Label() {
    return window.state().pageKey.toStdString() + ", " +
           std::to_string(window.state().document.SavedBytes().size() / 1024) + " kB skin.xml";
  }

  SilentPrompts prompts;
  MainWindow window{prompts};
  PageArea* area = nullptr;
  QPoint grab;

 private:
  QTemporaryDir root_;
};

BusyWindow& Window() {
  static BusyWindow window;
  return window;
}

// Back and forth by one pixel, with the damaged area painted as the window would.
void DragStepWithPaint(benchmark::State& bench) {
  BusyWindow& busy = Window();
  int step = 0;
  for (auto _ : bench) {
    SendMouse(busy.area, QEvent::MouseMove, busy.grab + QPoint(1 + step++ % 2, 0), Qt::LeftButton);
    busy.area->repaint();
  }
  if (!busy.window.state().dragActive)
    throw std::runtime_error("the press started no drag");
  bench.SetLabel(busy.Label());
}

void RecoveryWriteAfterAnEdit(benchmark::State& bench) {
  BusyWindow& busy = Window();
  // The drag's step ends: the document now holds an unsaved change.
  SendMouse(busy.area, QEvent::MouseButtonRelease, busy.grab + QPoint(1, 0), Qt::NoButton);
  if (!busy.window.HasUnsavedChanges())
    throw std::runtime_error("the drag changed nothing");
  // What the window waits for; the file itself is written off its thread.
  for (auto _ : bench) {
    busy.window.WriteRecoveryNow();
    bench.PauseTiming();
    busy.window.WaitForRecoveryWrite();
    bench.ResumeTiming();
  }
  if (!busy.prompts.messages.isEmpty())
    throw std::runtime_error(busy.prompts.messages.join('\n').toStdString());
  bench.SetLabel(busy.Label());
}

// In this order: the drag step needs the press the recovery benchmark's release ends.
BENCHMARK(DragStepWithPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecoveryWriteAfterAnEdit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
