// Global font changes on the large sample skin: a FONTNAME change of the whole skin and one of
// the page shown only, each with the page build that follows, beside a bare pugixml traversal
// of the same document. Every keystroke in the global size field costs one such change; each
// runs as one user action, journalled for undo as the window's handler does (bench_user_path
// measures the handler itself, with the page shown and painted).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "gui_benchmark_main.h"
#include "pages/page_show.h"
#include "sample_skin_client/sample_skin.h"
#include "session/page_keys.h"
#include "session/user_action.h"
#include "shell/skin_open.h"
#include "silent_prompts.h"
#include "text/global_font.h"

namespace {

using namespace pavona;

// The large sample skin opened, its first screen shown.
struct OpenLargeSkin {
  OpenLargeSkin() {
    if (!root.isValid())
      throw std::runtime_error("no temporary folder");
    const QString file = WriteSampleSkin(root.filePath(QStringLiteral("large")), true);
    if (file.isEmpty())
      throw std::runtime_error("the sample skin tool failed");
    state.prompts = &prompts;
    const OpenedSkin opened = OpenSkin(state, file.toStdString());
    SetPageImage(state, opened.firstPageKey, PageRecordOf(state.availableScreens, 0),
                 opened.firstPagePicture);
    BuildShownPageObjects(state);
  }
  QTemporaryDir root;
  SilentPrompts prompts;
  EditorState state;
};

OpenLargeSkin& Skin() {
  static OpenLargeSkin skin;
  return skin;
}

class NodeCounter : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    count += node.type() == pugi::node_element;
    return true;
  }
  std::size_t count = 0;
};

void BareTraversal(benchmark::State& bench) {
  const pugi::xml_document& doc = Skin().state.document.Working();
  std::size_t elements = 0;
  for (auto _ : bench) {
    NodeCounter counter;
    const_cast<pugi::xml_document&>(doc).traverse(counter);
    elements = counter.count;
    benchmark::DoNotOptimize(elements);
  }
  bench.counters["elements"] = static_cast<double>(elements);
}

// Arguments: 0 the whole skin, 1 the page shown only; 0 walk alone, 1 walk and page build.
void GlobalFontNameChange(benchmark::State& bench) {
  EditorState& state = Skin().state;
  const bool currentScreenOnly = bench.range(0) != 0;
  const bool rebuild = bench.range(1) != 0;
  const std::string faces[] = {"Face One", "Face Two"};
  std::size_t written = 0;
  int turn = 0;
  for (auto _ : bench) {
    RunUserAction(state, QStringLiteral("Global font"), StepMerge{}, [&] {
      written = WriteGlobalFontValue(state, currentScreenOnly, kFontNameValue, faces[turn ^= 1]);
      if (rebuild)
        BuildShownPageObjects(state);
    });
  }
  bench.SetLabel((currentScreenOnly ? "page shown" : "whole skin") +
                 std::string(rebuild ? ", with page build" : ", walk only"));
  bench.counters["written"] = static_cast<double>(written);
  bench.counters["objects"] = static_cast<double>(state.canvas.StackingOrder().size());
}

BENCHMARK(BareTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(GlobalFontNameChange)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv);
}
