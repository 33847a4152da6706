// The check of the large sample skin and the render of all its pages, against what a designer
// waits for to see the same in the window: opening the skin and showing every page once
// (through the window's own handlers, with the page area's paint), in the same run. The run
// ends with the ratios of wall and CPU time (CPU of the whole process: the render's threads
// count).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "check/skin_check.h"
#include "check/skin_render.h"
#include "document/file_bytes.h"
#include "main/tahoma_stand_ins.h"
#include "overlay/widgets/page_area.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/widgets/main_window.h"
#include "shell/widgets/page_thumbnail.h"
#include "silent_prompts.h"

#include "ratio_reporter.h"

namespace {

using namespace pavona;

// Two copies of the large sample skin: the window's opens alternate between them, since
// opening the file that is already open does not read it again.
struct SkinPair {
  QTemporaryDir root;
  QString files[2];
};

const SkinPair& Skins() {
  static std::unique_ptr<SkinPair> pair;
  if (!pair) {
    pair = std::make_unique<SkinPair>();
    for (int n = 0; n < 2; ++n) {
      pair->files[n] = WriteSampleSkin(pair->root.filePath(QString::number(n)), true);
      if (pair->files[n].isEmpty())
        throw std::runtime_error("the sample skin tool failed");
    }
  }
  return *pair;
}

// File, Open, then a click on every thumbnail, each page painted.
void BM_OpenAndShowEveryPage(benchmark::State& state) {
  const SkinPair& skins = Skins();  // written before the clock runs
  SilentPrompts prompts;
  MainWindow form(prompts);
  int n = 0;
  for (auto _ : state) {
    if (!form.OpenSkinFile(skins.files[n++ % 2])) {
      state.SkipWithError(qPrintable(prompts.messages.join('\n')));
      break;
    }
    form.FinishStripPictures();  // the whole open, before its pages are shown
    for (QWidget* tab : {form.controls().screensTab, form.controls().dialogsTab})
      for (PageThumbnail* thumbnail :
           tab->findChildren<PageThumbnail*>(QString(), Qt::FindDirectChildrenOnly)) {
        form.ShowThumbnailPage(thumbnail);
        const QImage painted = form.controls().pageArea->render();
        benchmark::DoNotOptimize(painted.constBits());
      }
  }
}
BENCHMARK(BM_OpenAndShowEveryPage)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// pavona check: reading the skin, every page built on a copy, the scans.
void BM_CheckSkin(benchmark::State& state) {
  const std::string file = Skins().files[0].toStdString();
  for (auto _ : state) {
    const SkinCheckResult result = CheckSkinFile(file);
    benchmark::DoNotOptimize(result.problems.data());
  }
}
BENCHMARK(BM_CheckSkin)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// pavona render --all on N threads, each page painted and encoded as PNG (in memory: the disk
// is not measured).
void BM_RenderAllPages(benchmark::State& state) {
  const std::string file = Skins().files[0].toStdString();
  for (auto _ : state) {
    SkinRender render(file, ReadFileBytes(file), static_cast<int>(state.range(0)));
    std::vector<std::size_t> all(render.pages().size());
    for (std::size_t n = 0; n < all.size(); ++n)
      all[n] = n;
    render.Run(all, RenderOptions{}, [](const SkinPage&, const QImage& image, const std::string&) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      WritePagePng(image, buffer);
      benchmark::DoNotOptimize(png.data());
    });
  }
}
BENCHMARK(BM_RenderAllPages)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void PrintRatio(const char* what, const RatioReporter::Times& a, const RatioReporter::Times& b) {
  if (a.wall <= 0 || b.wall <= 0 || a.cpu <= 0 || b.cpu <= 0)
    return;
  std::printf("%s: wall %.1f / %.1f ms = %.2f, CPU %.1f / %.1f ms = %.2f\n", what, a.wall, b.wall,
              a.wall / b.wall, a.cpu, b.cpu, a.cpu / b.cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PreferTahomaStandIns();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto window = reporter.Of("BM_OpenAndShowEveryPage/process_time/real_time");
  const auto check = reporter.Of("BM_CheckSkin/process_time/real_time");
  const auto renderOne = reporter.Of("BM_RenderAllPages/1/process_time/real_time");
  const auto renderTwo = reporter.Of("BM_RenderAllPages/2/process_time/real_time");
  PrintRatio("check / open and show every page (target <= 1.5)", check, window);
  PrintRatio("render of all pages on two threads / check (target <= 1.2)", renderTwo, check);
  PrintRatio("render on two threads / on one", renderTwo, renderOne);
  benchmark::Shutdown();
  return 0;
}
