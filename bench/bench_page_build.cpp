// Building the overlay objects of a page, as showing it does: the sample skin's largest page
// (argument 0) and the same page of the large variant (argument 1), every Object Box kind on.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "overlay/page_build.h"
#include "overlay/page_walk.h"
#include "sample_skin_client/sample_skin.h"
#include "shell/page_keys.h"
#include "shell/skin_open.h"

namespace {

using namespace pavona;

// Size corrections are answered once; the benchmark only needs them to go away.
class SilentPrompts : public Prompts {
 public:
  void Message(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
  bool ChooseFileToOpen(FileDialogSettings&) override { return false; }
  bool ChooseFileToSave(FileDialogSettings&) override { return false; }
};

std::string WriteSkin(const QTemporaryDir& root, const QString& name, bool large) {
  const QString skinFile = WriteSampleSkin(root.filePath(name), large);
  if (skinFile.isEmpty())
    throw std::runtime_error("the sample skin tool failed");
  return skinFile.toStdString();
}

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

class Fixture {
 public:
  Fixture() {
    if (!root_.isValid())
      throw std::runtime_error("no temporary folder");
    files_[0] = WriteSkin(root_, QStringLiteral("sample"), false);
    files_[1] = WriteSkin(root_, QStringLiteral("large"), true);
  }
  const std::string& SkinFile(bool large) const { return files_[large ? 1 : 0]; }

 private:
  QTemporaryDir root_;
  std::string files_[2];
};

const Fixture& Skins() {
  static const Fixture fixture;
  return fixture;
}

void BuildLargestPage(benchmark::State& bench) {
  SilentPrompts prompts;
  EditorState state;
  state.prompts = &prompts;
  OpenSkin(state, Skins().SkinFile(bench.range(0) != 0));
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

BENCHMARK(BuildLargestPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Label sizes need fonts, hence a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
