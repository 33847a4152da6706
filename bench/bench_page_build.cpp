// Building the overlay objects of a page, as showing it does, every Object Box kind on: the
// sample skin's largest page (argument 0), the same page of the large variant (argument 1) and
// of the large variant scaled 8 times (argument 8, 1.8 million tags: near the most a skin file
// may hold); then the Radio page holding N buttons side by side, and holding N objects nested
// one inside the other.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "document/skin_error.h"
#include "gui_benchmark_main.h"
#include "overlay/page_walk.h"
#include "pages/page_build.h"
#include "sample_skin_client/sample_skin.h"
#include "sample_skin_client/stress_skin.h"
#include "session/page_keys.h"
#include "shell/skin_open.h"
#include "silent_prompts.h"

namespace {

using namespace pavona;

// The offered page whose walk collects the most element paths.
struct LargestPage {
  QString key;
  std::size_t entries = 0;
};

LargestPage FindLargestPage(const EditorState& state) {
  LargestPage largest;
  for (const QString& prefix : {kScreenKeyPrefix, kDialogKeyPrefix}) {
    const PageList& pages = PagesOfKey(state, prefix);
    for (std::size_t n = 0; n < pages.elementPaths.size(); ++n) {
      const std::size_t entries = PageWalk(state.document, pages.elementPaths[n], false).size();
      if (entries > largest.entries)
        largest = {PageKeyFor(prefix, static_cast<int>(n)), entries};
    }
  }
  return largest;
}

// Each sample skin written once, by its scale: 0 the plain sample, 1 the large variant, n the
// large variant scaled n times.
const std::string& SkinFile(int scale) {
  static QTemporaryDir root;
  static std::map<int, std::string> written;
  std::string& file = written[scale];
  if (file.empty()) {
    const QString name = QStringLiteral("scale") + QString::number(scale);
    const QString skinFile = WriteSampleSkin(root.filePath(name), scale > 0, std::max(scale, 1));
    if (skinFile.isEmpty())
      throw std::runtime_error("the sample skin tool failed");
    file = skinFile.toStdString();
  }
  return file;
}

void BuildLargestPage(benchmark::State& bench) {
  SilentPrompts prompts;
  EditorState state;
  state.prompts = &prompts;
  OpenSkin(state, SkinFile(static_cast<int>(bench.range(0))));
  state.objectBox = {true, true, true, true};
  const LargestPage page = FindLargestPage(state);
  const PageList& pages = PagesOfKey(state, page.key);
  const auto n = static_cast<std::size_t>(PageKeyNumber(page.key));
  state.pageKey = page.key;
  state.pageRecord = PageRecordOf(pages, n);
  const std::string& path = pages.elementPaths[n];
  BuildPageObjects(state, path, pages.elementPaths);  // lets the size corrections happen once

  for (auto _ : bench) {
    BuildPageObjects(state, path, pages.elementPaths);
    benchmark::DoNotOptimize(state.canvas.StackingOrder().data());
  }
  bench.SetLabel(page.key.toStdString() + " " + path);
  bench.counters["entries"] = static_cast<double>(page.entries);
  bench.counters["objects"] = static_cast<double>(state.canvas.StackingOrder().size());
  bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * page.entries));
}

BENCHMARK(BuildLargestPage)->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The Radio page of a skin.xml written from text, shown as a page switch shows it.
void BuildRadioPage(benchmark::State& bench, const QByteArray& skinXml) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("skin.xml")));
  if (!file.open(QIODevice::WriteOnly) || file.write(skinXml) != skinXml.size())
    throw std::runtime_error("cannot write the stress skin");
  file.close();
  SilentPrompts prompts;
  EditorState state;
  state.prompts = &prompts;
  state.document.Load(file.fileName().toStdString());
  state.objectBox = {true, true, true, true};
  state.pageKey = QStringLiteral("Screen_9");
  state.pageRecord = "SCREENS_RADIO,radio_off.png";
  const std::vector<std::string> tab = {"SCREENS_MAIN", "SCREENS_RADIO"};
  bool refused = false;
  for (auto _ : bench) {
    try {
      BuildPageObjects(state, "SCREENS_RADIO", tab);
    } catch (const SkinError&) {
      refused = true;  // nested deeper than a page may be: the show's message
    }
    benchmark::DoNotOptimize(state.canvas.StackingOrder().data());
  }
  bench.counters["refused"] = refused ? 1 : 0;
  bench.counters["entries"] = static_cast<double>(state.objectPathList.size());
  bench.counters["objects"] = static_cast<double>(state.canvas.StackingOrder().size());
}

void BuildWidePage(benchmark::State& bench) {
  BuildRadioPage(bench, WideRadioSkin(static_cast<int>(bench.range(0))));
}
BENCHMARK(BuildWidePage)->RangeMultiplier(2)->Range(2500, 20000)->Unit(benchmark::kMillisecond);

void BuildDeepPage(benchmark::State& bench) {
  BuildRadioPage(bench, DeepRadioSkin(static_cast<int>(bench.range(0))));
}
// Deeper than 999 levels the show is refused: its cost is the refusal's.
BENCHMARK(BuildDeepPage)->Arg(999)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv);
}
