// File, Open of the sample skin up to its first page shown (argument 0; the large variant is
// argument 1), beside the bare decoding of the pictures that open reads, on one thread and on
// two, in the same run, their repetitions interleaved at random. The run ends with the ratios of
// the medians of the open to each for each skin. The bare decoding is Qt's reader's; the open
// decodes a plain page picture that only makes a thumbnail with its own row reader, so the run
// also times that decoding alone, on one thread: what the open costs beyond it. The open decodes on
// two threads, as the second decode does: two threads share the machine's caches and memory, and on
// a virtual machine perhaps a physical core, so each picture may cost more CPU there than on one
// thread alone; the last ratio printed says how much more.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "document/page_catalog.h"
#include "document/skin_files.h"
#include "sample_skin_client/sample_skin.h"
#include "session/available_pages.h"
#include "shell/png_halved_read.h"
#include "shell/thumbnail_pictures.h"
#include "shell/widgets/main_window.h"
#include "silent_prompts.h"

#include "ratio_reporter.h"

namespace {

using namespace pavona;

QString WriteSkin(const QTemporaryDir& root, const QString& name, bool large) {
  const QString skinFile = WriteSampleSkin(root.filePath(name), large);
  if (skinFile.isEmpty())
    throw std::runtime_error("the sample skin tool failed");
  return skinFile;
}

// Two copies of one sample skin: opens alternate between them, since opening the file that is
// already open does not read it again.
struct SkinPair {
  QTemporaryDir root;
  QString files[2];
};

const SkinPair& Skins(bool large) {
  static std::map<bool, std::unique_ptr<SkinPair>> written;
  std::unique_ptr<SkinPair>& pair = written[large];
  if (!pair) {
    pair = std::make_unique<SkinPair>();
    pair->files[0] = WriteSkin(pair->root, QStringLiteral("a"), large);
    pair->files[1] = WriteSkin(pair->root, QStringLiteral("b"), large);
  }
  return *pair;
}

// Every picture an open decodes: each offered page's thumbnail (the first page's full picture
// comes from the same read) and the logo its objects show.
std::vector<std::string> PicturesOpenReads(const QString& skinFile) {
  const std::string folder = QFileInfo(skinFile).path().toStdString() + NativeSeparator();
  const AvailablePages pages = FindAvailablePages(folder);
  std::vector<std::string> files;
  for (const std::string& image : pages.screens.imageFiles)
    files.push_back(FindSkinFile(ScreensFolder(folder) + image));
  for (const std::string& image : pages.dialogs.imageFiles)
    files.push_back(FindSkinFile(DialogsFolder(folder) + image));
  for (const std::string& logo : pages.logoFiles)
    files.push_back(FindSkinFile(folder + logo));
  return files;
}

void BM_OpenSkin(benchmark::State& state) {
  const SkinPair& skins = Skins(state.range(0) != 0);
  SilentPrompts prompts;
  MainWindow form(prompts);
  int n = 0;
  for (auto _ : state) {
    if (!form.OpenSkinFile(skins.files[n++ % 2])) {
      state.SkipWithError(qPrintable(prompts.messages.join('\n')));
      break;
    }
    // The whole open: the strips' pictures as well as the first page.
    form.FinishStripPictures();
  }
}
// CPU time is the process's: the decode threads' work counts.
BENCHMARK(BM_OpenSkin)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_DecodePictures(benchmark::State& state) {
  const std::vector<std::string> files = PicturesOpenReads(Skins(state.range(0) != 0).files[0]);
  for (auto _ : state) {
    for (const std::string& file : files) {
      QImageReader reader(QString::fromStdString(file));
      QImage picture = reader.read();
      benchmark::DoNotOptimize(picture);
    }
  }
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodePictures)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same pictures decoded as the open decodes them, on one thread: the first page's picture
// whole, every other one halved as it is decoded when it is plain (else read by Qt's reader).
void BM_DecodePicturesAsTheOpenDoes(benchmark::State& state) {
  const std::vector<std::string> files = PicturesOpenReads(Skins(state.range(0) != 0).files[0]);
  const StripGeometry strip = ScreensStripGeometry();
  const QSize box(strip.thumbWidth, strip.thumbHeight);
  for (auto _ : state) {
    for (std::size_t n = 0; n < files.size(); ++n) {
      QImage picture;
      if (n > 0) {
        QFile file(QString::fromStdString(files[n]));
        if (file.open(QIODevice::ReadOnly))
          picture = ReadPngHalved(
              file, [&box](const QSize& size) { return ThumbnailHalvesFirst(size, box); });
      }
      if (picture.isNull())
        picture = QImageReader(QString::fromStdString(files[n])).read();
      benchmark::DoNotOptimize(picture);
    }
  }
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodePicturesAsTheOpenDoes)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same pictures decoded on two threads, one picture a task: the floor for an open that
// reads its pictures on a two-core machine.
void BM_DecodePicturesTwoThreads(benchmark::State& state) {
  const std::vector<std::string> files = PicturesOpenReads(Skins(state.range(0) != 0).files[0]);
  QThreadPool pool;
  pool.setMaxThreadCount(2);
  for (auto _ : state) {
    for (const std::string& file : files)
      pool.start([&file] {
        QImageReader reader(QString::fromStdString(file));
        QImage picture = reader.read();
        benchmark::DoNotOptimize(picture);
      });
    pool.waitForDone();
  }
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodePicturesTwoThreads)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  argv = WithInterleavedRepetitions(argc, argv, 7);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto time = [&reporter](const std::string& name) { return reporter.Of(name); };
  for (const std::string skin : {"0", "1"}) {
    const auto open = time("BM_OpenSkin/" + skin + "/process_time/real_time");
    const auto one = time("BM_DecodePictures/" + skin + "/process_time/real_time");
    const auto two = time("BM_DecodePicturesTwoThreads/" + skin + "/process_time/real_time");
    const auto own = time("BM_DecodePicturesAsTheOpenDoes/" + skin + "/process_time/real_time");
    if (open.wall <= 0 || one.wall <= 0 || two.wall <= 0 || own.wall <= 0)
      continue;
    std::printf(
        "%s skin: open %.1f ms wall, %.1f ms CPU; decoding its pictures %.1f ms wall on one "
        "thread (ratio %.2f), %.1f ms on two (ratio %.2f); CPU of the open over the decode's "
        "CPU %.2f on one thread, %.2f on two (the decode's own CPU on two over one: %.2f); "
        "decoding them as the open does %.1f ms CPU on one thread, the open's CPU over it %.2f\n",
        skin == "0" ? "Sample" : "Large sample", open.wall, open.cpu, one.wall,
        open.wall / one.wall, two.wall, open.wall / two.wall, open.cpu / one.cpu,
        open.cpu / two.cpu, two.cpu / one.cpu, own.cpu, open.cpu / own.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
