// Editing on the busiest page of the large sample skin: one drag step of a shape (move, write
// its six values, refresh the property panel; no painting), one arrow-key nudge, and the paint
// of one drag step's damaged area against a paint of the whole canvas.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "editing/canvas_damage.h"
#include "editing/dragging.h"
#include "editing/field_handlers.h"
#include "editing/keyboard_nudge.h"
#include "editing/selection.h"
#include "overlay/picture_loader.h"
#include "overlay/widgets/page_area.h"
#include "pages/page_show.h"
#include "sample_skin_client/sample_skin.h"
#include "session/page_keys.h"
#include "shell/skin_open.h"

namespace {

using namespace pavona;

class QuietPrompts : public Prompts {
 public:
  void Message(const QString& text) override { throw std::runtime_error(text.toStdString()); }
  bool AskYesNo(const QString&) override { return false; }
  bool AskYesNoDefaultNo(const QString&) override { return false; }
  SaveChoice AskToSaveChanges(const QString&, const QString&) override {
    return SaveChoice::Cancel;
  }
  bool ChooseFileToOpen(FileDialogSettings&) override { return false; }
  bool ChooseFileToSave(FileDialogSettings&) override { return false; }
};

// The large sample skin open on its screen with the most objects, a plain shape in the middle
// of it selected.
class BusiestPage {
 public:
  BusiestPage() {
    if (!root_.isValid())
      throw std::runtime_error("no temporary folder");
    const QString skinFile = WriteSampleSkin(root_.filePath("large"), true);
    if (skinFile.isEmpty())
      throw std::runtime_error("the sample skin tool failed");
    state.prompts = &prompts_;
    BindFieldHandlers(state);
    OpenSkin(state, skinFile.toStdString());

    QString busiest;
    std::size_t most = 0;
    for (std::size_t n = 0; n < state.availableScreens.elementPaths.size(); ++n) {
      Show(PageKeyFor(kScreenKeyPrefix, static_cast<int>(n)));
      if (state.canvas.StackingOrder().size() > most) {
        most = state.canvas.StackingOrder().size();
        busiest = state.pageKey;
      }
    }
    Show(busiest);
    shape = MiddleShape();
    if (!shape)
      throw std::runtime_error("no plain shape on " + busiest.toStdString());
    PressObject(state, *shape, QPoint(1000, 1000));
  }

  QString label() const {
    return state.pageKey + " " + QString::number(state.canvas.StackingOrder().size()) + " objects";
  }

  EditorState state;
  OverlayObject* shape = nullptr;

 private:
  void Show(const QString& key) {
    const PageList& pages = PagesOfKey(state, key);
    const auto n = static_cast<std::size_t>(PageKeyNumber(key));
    SetPageImage(state, key, PageRecordOf(pages, n), LoadSkinPicture(PagePictureFile(state, key)));
    BuildShownPageObjects(state);
    state.canvas.setSelected(nullptr);
  }

  // A shape written with its offsets, well inside the page, so that steps both ways move it.
  OverlayObject* MiddleShape() const {
    const QRect inner = QRect(QPoint(), state.pagePicture.size()).adjusted(40, 40, -40, -40);
    for (OverlayObject* object : state.canvas.CanvasOwned())
      if (object->kind() == ObjectKind::ButtonShape && inner.contains(object->bounds) &&
          !object->elementPath.contains("SECONDARY") && !object->elementPath.contains("MENU"))
        return object;
    return nullptr;
  }

  QTemporaryDir root_;
  QuietPrompts prompts_;
};

BusiestPage& Page() {
  static BusiestPage page;
  return page;
}

// Back and forth by one pixel, so the shape stays where it is over the run.
void DragStep(benchmark::State& bench) {
  BusiestPage& page = Page();
  EditorState& state = page.state;
  const QPoint grab = state.grabPoint;
  int step = 0;
  for (auto _ : bench) {
    const QPoint at = grab + QPoint(step++ % 2, 0);
    DragShape(state, *page.shape, {at, at}, false);
  }
  bench.SetLabel(page.label().toStdString());
}

void ArrowNudge(benchmark::State& bench) {
  BusiestPage& page = Page();
  int step = 0;
  for (auto _ : bench)
    NudgeSelection(page.state, step++ % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
  bench.SetLabel(page.label().toStdString());
}

// Argument 0 paints the area one drag step damaged, 1 the whole canvas.
void PaintDragStep(benchmark::State& bench) {
  BusiestPage& page = Page();
  EditorState& state = page.state;
  PageArea panel(state.canvas);
  panel.resize(kCanvasWidth, kCanvasHeight);
  panel.setPagePicture(state.pagePicture);
  const CanvasSnapshot before(state.canvas);
  const QPoint at = state.grabPoint + QPoint(1, 0);
  DragShape(state, *page.shape, {at, at}, false);
  const QRegion damage =
      bench.range(0) == 0 ? before.DamageSince(state.canvas, panel.rect()) : QRegion(panel.rect());
  QImage canvas(panel.size(), QImage::Format_RGB32);
  for (auto _ : bench) {
    panel.renderArea(canvas, damage);
    benchmark::DoNotOptimize(canvas.constBits());
  }
  bench.SetLabel(bench.range(0) == 0 ? "damaged area" : "whole canvas");
  bench.counters["pixels"] = static_cast<double>([&] {
    long long pixels = 0;
    for (const QRect& r : damage)
      pixels += static_cast<long long>(r.width()) * r.height();
    return pixels;
  }());
}

BENCHMARK(DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArrowNudge)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The canvas widget paints off screen; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
