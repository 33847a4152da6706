// What the user waits for, through the window's own handlers on the large sample skin: a
// global font change of the whole skin with its page shown again, its undo and redo, a switch
// to the largest page with the page painted, beside that page's build alone and its paint
// alone (the whole page painted afresh through the page area, as the switch paints it), the
// switch and the build again as on a first visit (no label layouts or pixels kept), and
// one drag step of a shape on that page through the page area's mouse events, with the paint;
// likewise one drag step of 200 selected objects of that page, and the snap search of a drag
// step there; the switch and a click on that page with the Objects list open and without.
// Every figure has its CPU time beside its wall time; the run ends with the ratios of one run,
// of medians of repetitions interleaved at random.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editing/multi_selection.h"
#include "editing/snapping.h"
#include "overlay/page_walk.h"
#include "overlay/widgets/page_area.h"
#include "pages/page_show.h"
#include "sample_skin_client/sample_skin.h"
#include "session/page_keys.h"
#include "shell/objects_model.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/objects_dock.h"
#include "shell/widgets/page_thumbnail.h"
#include "shell/widgets/thumbnail_strip.h"
#include "silent_prompts.h"
#include "text/widgets/font_picker.h"

#include "ratio_reporter.h"

namespace {

using namespace pavona;

// The window with the large sample skin open and shown.
struct Window {
  Window() : form(prompts) {
    if (!root.isValid())
      throw std::runtime_error("no temporary folder");
    const QString file = WriteSampleSkin(root.filePath(QStringLiteral("large")), true);
    if (file.isEmpty())
      throw std::runtime_error("the sample skin tool failed");
    form.show();
    if (!form.OpenSkinFile(file))
      throw std::runtime_error(qPrintable(prompts.messages.join('\n')));
    form.FinishStripPictures();
    QApplication::processEvents();
  }
  PageThumbnail* Thumbnail(const QString& key) const {
    const MainWindowControls& c = form.controls();
    return FindThumbnail(IsScreenKey(key) ? *c.screensTab : *c.dialogsTab, key);
  }
  // The user clicks the page's thumbnail; the page area is painted before the next event.
  void SwitchTo(const QString& key) {
    PageThumbnail* thumbnail = Thumbnail(key);
    emit thumbnail->clicked(thumbnail);
    form.controls().pageArea->repaint();
  }
  QTemporaryDir root;
  SilentPrompts prompts;
  MainWindow form;
};

// Made on first use; closed in main while the application still runs.
std::unique_ptr<Window> gWindow;

Window& TheWindow() {
  if (!gWindow)
    gWindow = std::make_unique<Window>();
  return *gWindow;
}

// The offered screen whose walk collects the most element paths.
QString LargestScreen(const EditorState& state) {
  QString largest;
  std::size_t most = 0;
  const PageList& pages = PagesOfKey(state, kScreenKeyPrefix);
  for (std::size_t n = 0; n < pages.elementPaths.size(); ++n) {
    const std::size_t entries = PageWalk(state.document, pages.elementPaths[n], false).size();
    if (entries > most) {
      most = entries;
      largest = PageKeyFor(kScreenKeyPrefix, static_cast<int>(n));
    }
  }
  return largest;
}

// Picks the other of two faces in the global font box, as the user does.
void ChooseGlobalFace(const MainWindowControls& c, int turn) {
  const QString face = turn % 2 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
  c.globalFontBox->setFaceName(face);
  emit c.globalFontBox->faceNameChosen(face);
}

void GlobalFontChange(benchmark::State& bench) {
  Window& window = TheWindow();
  window.SwitchTo(PageKeyFor(kScreenKeyPrefix, 0));
  int turn = 0;
  for (auto _ : bench) {
    ChooseGlobalFace(window.form.controls(), ++turn);
    window.form.controls().pageArea->repaint();
  }
  bench.SetLabel("whole skin, through the handler, with the page shown and painted");
}

// One iteration is an undo and a redo of a global change.
void GlobalFontUndoRedo(benchmark::State& bench) {
  Window& window = TheWindow();
  const MainWindowControls& c = window.form.controls();
  window.SwitchTo(PageKeyFor(kScreenKeyPrefix, 0));
  ChooseGlobalFace(c, 1);
  for (auto _ : bench) {
    c.undoAction->trigger();
    c.pageArea->repaint();
    c.redoAction->trigger();
    c.pageArea->repaint();
  }
}

void SwitchToLargestPage(benchmark::State& bench) {
  Window& window = TheWindow();
  const QString largest = LargestScreen(window.form.state());
  const QString first = PageKeyFor(kScreenKeyPrefix, 0);
  for (auto _ : bench) {
    window.SwitchTo(largest);
    bench.PauseTiming();
    window.SwitchTo(first);
    bench.ResumeTiming();
  }
  bench.SetLabel(largest.toStdString() + ", with picture and paint");
}

// The same as on a first visit to the page: none of its labels has a layout kept from an
// earlier build, nor pixels kept from an earlier paint.
void SwitchToLargestPageFirstVisit(benchmark::State& bench) {
  Window& window = TheWindow();
  const QString largest = LargestScreen(window.form.state());
  const QString first = PageKeyFor(kScreenKeyPrefix, 0);
  for (auto _ : bench) {
    bench.PauseTiming();
    window.SwitchTo(first);
    window.form.state().canvas.ForgetLabelLayouts();
    bench.ResumeTiming();
    window.SwitchTo(largest);
  }
  bench.SetLabel(largest.toStdString() + ", a first visit, with picture and paint");
}

void PaintLargestPage(benchmark::State& bench) {
  Window& window = TheWindow();
  window.SwitchTo(LargestScreen(window.form.state()));
  PageArea* area = window.form.controls().pageArea;
  for (auto _ : bench) {
    area->updatePage(QRegion(QRect(QPoint(0, 0), area->pageSize())));
    area->repaint();
  }
  bench.SetLabel(LargestScreen(window.form.state()).toStdString() + ", the paint alone");
}

void BuildLargestPage(benchmark::State& bench) {
  Window& window = TheWindow();
  const QString largest = LargestScreen(window.form.state());
  window.SwitchTo(largest);
  EditorState& state = window.form.state();
  for (auto _ : bench)
    BuildShownPageObjects(state);
  bench.SetLabel(largest.toStdString() + ", the build alone");
}

void BuildLargestPageFirstVisit(benchmark::State& bench) {
  Window& window = TheWindow();
  const QString largest = LargestScreen(window.form.state());
  window.SwitchTo(largest);
  EditorState& state = window.form.state();
  for (auto _ : bench) {
    bench.PauseTiming();
    ClearPageObjects(state);
    state.canvas.ForgetLabelLayouts();
    bench.ResumeTiming();
    BuildShownPageObjects(state);
  }
  bench.SetLabel(largest.toStdString() + ", the build alone, a first visit");
}

// The user's mouse on the page area: buttons held, sent as the window system sends them.
void SendMouse(QWidget* area, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(area, &event);
}

// A press at grab, then one move a step, back and forth by one pixel (so what is dragged stays
// where it is over the run), each painted; the release at the end.
void DragBackAndForth(benchmark::State& bench, QWidget* area, QPoint grab) {
  SendMouse(area, QEvent::MouseButtonPress, grab);
  int step = 0;
  for (auto _ : bench) {
    SendMouse(area, QEvent::MouseMove, grab + QPoint(++step % 2, 0));
    area->repaint();
  }
  SendMouse(area, QEvent::MouseButtonRelease, grab + QPoint(step % 2, 0));
}

// Back and forth by one pixel, so the shape stays where it is over the run.
void DragStepThroughPageArea(benchmark::State& bench) {
  Window& window = TheWindow();
  window.SwitchTo(LargestScreen(window.form.state()));
  EditorState& state = window.form.state();
  const QRect inner = QRect(QPoint(), state.pagePicture.size()).adjusted(40, 40, -40, -40);
  const OverlayObject* shape = nullptr;
  for (const OverlayObject* object : state.canvas.CanvasOwned())
    if (!shape && object->kind() == ObjectKind::ButtonShape && inner.contains(object->bounds))
      shape = object;
  if (!shape) {
    bench.SkipWithError("no shape inside the page");
    return;
  }
  QWidget* area = window.form.controls().pageArea;
  const QPoint grab = shape->bounds.center();
  DragBackAndForth(bench, area, grab);
  bench.SetLabel(shape->elementPath.toStdString());
}

// The page's first 200 selectable objects selected, one in the middle of the page among
// them (a press on its centre, or on its label there, grabs it); the grab point of that one,
// or (-1, -1) when the page has none.
QPoint SelectTwoHundred(EditorState& state) {
  std::vector<OverlayObject*> selectable = SelectableObjects(state);
  const QRect inner = QRect(QPoint(), state.pagePicture.size()).adjusted(40, 40, -40, -40);
  const auto grabbed = std::find_if(selectable.begin(), selectable.end(), [&](OverlayObject* o) {
    const OverlayObject* top = state.canvas.TopmostAt(o->bounds.center());
    return o->kind() == ObjectKind::ButtonShape && inner.contains(o->bounds) && top &&
           (top == o || top->owner() == o);
  });
  if (grabbed == selectable.end() || selectable.size() < 200)
    return QPoint(-1, -1);
  OverlayObject* grabbedObject = *grabbed;
  selectable.erase(grabbed);
  selectable.resize(199);
  selectable.insert(selectable.begin(), grabbedObject);
  state.canvas.setSelection(selectable);
  return grabbedObject->bounds.center();
}

// Back and forth by one pixel with 200 objects selected: each step moves and writes them all,
// snaps their box and paints what changed.
void GroupDragStepThroughPageArea(benchmark::State& bench) {
  Window& window = TheWindow();
  window.SwitchTo(LargestScreen(window.form.state()));
  EditorState& state = window.form.state();
  const QPoint grab = SelectTwoHundred(state);
  if (grab.x() < 0) {
    bench.SkipWithError("fewer than 200 selectable objects");
    return;
  }
  QWidget* area = window.form.controls().pageArea;
  DragBackAndForth(bench, area, grab);
  state.canvas.setSelected(nullptr);
  bench.SetLabel(std::to_string(state.canvas.StackingOrder().size()) + " objects");
}

// The snap search of one drag step of a shape against every other object of the page: with
// argument 1 the drag's first step, which also collects and sorts the lines.
void SnapSearch(benchmark::State& bench) {
  Window& window = TheWindow();
  window.SwitchTo(LargestScreen(window.form.state()));
  EditorState& state = window.form.state();
  const OverlayObject* moving = state.canvas.CanvasOwned().front();
  const bool firstStep = bench.range(0) == 1;
  ResetSnap(state);
  state.snap.reach = 6;
  int step = 0;
  for (auto _ : bench) {
    if (firstStep)
      state.snap.linesFound = false;
    const QPoint shift = SnapMove(state, moving->bounds.translated(++step % 7, 0), {moving});
    benchmark::DoNotOptimize(shift);
  }
  bench.counters["lines"] =
      static_cast<double>(state.snap.verticalLines.size() + state.snap.horizontalLines.size());
  ResetSnap(state);
  state.snap.reach = 0;
  bench.SetLabel(std::to_string(state.canvas.StackingOrder().size()) + " objects");
}

// The switch again with the Objects list open: the list lists the page's objects anew once the
// switch's events are handled, and is painted with the page.
void SwitchToLargestPageWithObjectsList(benchmark::State& bench) {
  Window& window = TheWindow();
  const MainWindowControls& c = window.form.controls();
  const QString largest = LargestScreen(window.form.state());
  const QString first = PageKeyFor(kScreenKeyPrefix, 0);
  c.objectsDock->show();
  const auto switchTo = [&](const QString& key) {
    window.SwitchTo(key);
    QApplication::processEvents();
    c.objectsDock->repaint();
  };
  for (auto _ : bench) {
    switchTo(largest);
    bench.PauseTiming();
    switchTo(first);
    bench.ResumeTiming();
  }
  switchTo(largest);
  const std::size_t listed = ObjectsModel::ListedObjects(window.form.state().canvas).size();
  bench.SetLabel(largest.toStdString() + ", " + std::to_string(listed) + " objects listed");
  c.objectsDock->hide();
}

// The list's own part of that switch: the rows of the largest page's objects built anew (after
// a build of the page, untimed), opened and painted; Arg 1 without opening and painting.
void ListLargestPage(benchmark::State& bench) {
  Window& window = TheWindow();
  const MainWindowControls& c = window.form.controls();
  window.SwitchTo(LargestScreen(window.form.state()));
  c.objectsDock->show();
  QApplication::processEvents();
  EditorState& state = window.form.state();
  ObjectsDock& dock = *c.objectsDock;
  for (auto _ : bench) {
    bench.PauseTiming();
    BuildShownPageObjects(state);
    bench.ResumeTiming();
    dock.model().Refresh(state.canvas);
    if (bench.range(0) == 0) {
      dock.ExpandAll();
      dock.repaint();
    }
  }
  QApplication::processEvents();
  c.objectsDock->hide();
}

// A click on the largest page that selects another object, with the paint; Arg 1 with the
// Objects list open, which marks the object's row.
void SelectOnLargestPage(benchmark::State& bench) {
  Window& window = TheWindow();
  const MainWindowControls& c = window.form.controls();
  window.SwitchTo(LargestScreen(window.form.state()));
  const bool listed = bench.range(0) == 1;
  c.objectsDock->setVisible(listed);
  QApplication::processEvents();
  EditorState& state = window.form.state();
  std::vector<QPoint> points;
  for (const OverlayObject* object : state.canvas.CanvasOwned())
    if (const OverlayObject* top = state.canvas.TopmostAt(object->bounds.center());
        object->kind() == ObjectKind::ButtonShape && top &&
        (top == object || top->owner() == object))
      points.push_back(c.pageArea->toPanel(QRect(object->bounds.center(), QSize(1, 1))).center());
  if (points.size() < 2) {
    bench.SkipWithError("no two shapes to click");
    return;
  }
  std::size_t turn = 0;
  for (auto _ : bench) {
    const QPoint at = points[++turn % 2];
    SendMouse(c.pageArea, QEvent::MouseButtonPress, at);
    SendMouse(c.pageArea, QEvent::MouseButtonRelease, at);
    QApplication::processEvents();
    c.pageArea->repaint();
    if (listed)
      c.objectsDock->repaint();
  }
  bench.SetLabel(listed ? "with the Objects list" : "without the Objects list");
  c.objectsDock->hide();
}

BENCHMARK(GlobalFontChange)->Unit(benchmark::kMillisecond);
BENCHMARK(GlobalFontUndoRedo)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchToLargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintLargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchToLargestPageFirstVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLargestPageFirstVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStepThroughPageArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(GroupDragStepThroughPageArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SwitchToLargestPageWithObjectsList)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectOnLargestPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListLargestPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  argv = WithInterleavedRepetitions(argc, argv, 7);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  gWindow.reset();
  const auto time = [&reporter](const std::string& name) { return reporter.Of(name); };
  const auto change = time("GlobalFontChange");
  if (change.wall > 0)
    std::printf("Global font change: %.1f ms wall, %.1f ms CPU (target 20 ms)\n", change.wall,
                change.cpu);
  const auto undoRedo = time("GlobalFontUndoRedo");
  if (undoRedo.wall > 0)
    std::printf("Its undo and redo: %.1f ms wall, %.1f ms CPU each (target 20 ms)\n",
                undoRedo.wall / 2, undoRedo.cpu / 2);
  const auto page = time("SwitchToLargestPage");
  const auto build = time("BuildLargestPage");
  if (page.wall > 0 && build.wall > 0)
    std::printf(
        "Page switch with paint over its build alone: %.2fx wall, %.2fx CPU (target 1.5x)\n",
        page.wall / build.wall, page.cpu / build.cpu);
  const auto firstVisit = time("SwitchToLargestPageFirstVisit");
  const auto firstBuild = time("BuildLargestPageFirstVisit");
  if (firstVisit.wall > 0 && firstBuild.wall > 0)
    std::printf("The same on a first visit to the page: %.2fx wall, %.2fx CPU\n",
                firstVisit.wall / firstBuild.wall, firstVisit.cpu / firstBuild.cpu);
  const auto group = time("GroupDragStepThroughPageArea");
  if (group.wall > 0)
    std::printf("Drag step of 200 selected objects: %.3f ms wall, %.3f ms CPU (target 1 ms)\n",
                group.wall / 1000, group.cpu / 1000);
  for (const char* name : {"SnapSearch/0", "SnapSearch/1"}) {
    const auto search = time(name);
    if (search.wall > 0)
      std::printf("%s: %.4f ms wall, %.4f ms CPU (target 0.1 ms)\n", name, search.wall / 1000,
                  search.cpu / 1000);
  }
  const auto listOnly = time("ListLargestPage/0");
  if (listOnly.wall > 0 && build.wall > 0)
    std::printf("The Objects list's refresh over the page's build: %.2fx wall, %.2fx CPU\n",
                listOnly.wall / build.wall, listOnly.cpu / build.cpu);
  const auto click = time("SelectOnLargestPage/0");
  const auto clickListed = time("SelectOnLargestPage/1");
  if (click.wall > 0 && clickListed.wall > 0)
    std::printf("A click with the Objects list open over without: %.2fx wall, %.2fx CPU\n",
                clickListed.wall / click.wall, clickListed.cpu / click.cpu);
  const auto listed = time("SwitchToLargestPageWithObjectsList");
  if (page.wall > 0 && listed.wall > 0)
    std::printf("Page switch with the Objects list open over without: %.2fx wall, %.2fx CPU\n",
                listed.wall / page.wall, listed.cpu / page.cpu);
  benchmark::Shutdown();
  return 0;
}
