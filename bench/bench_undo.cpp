// The undo history on the large sample skin: undo and redo of a whole-skin font change, page
// rebuild included, and the memory the journal holds after 10,000 drag steps.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "document/skin_document.h"
#include "gui_benchmark_main.h"
#include "pages/page_rebuild.h"
#include "pages/page_show.h"
#include "sample_skin_client/sample_skin.h"
#include "session/page_keys.h"
#include "session/undo_step.h"
#include "shell/skin_open.h"
#include "silent_prompts.h"
#include "text/global_font.h"

namespace {

using namespace pavona;

const std::string& LargeSkinFile() {
  static QTemporaryDir root;
  static const std::string file = [] {
    const QString skinFile = WriteSampleSkin(root.filePath(QStringLiteral("large")), true);
    if (skinFile.isEmpty())
      throw std::runtime_error("the sample skin tool failed");
    return skinFile.toStdString();
  }();
  return file;
}

// The large skin open with its first screen shown, as File, Open leaves it.
struct OpenSkinState {
  SilentPrompts prompts;
  EditorState state;

  OpenSkinState() {
    state.prompts = &prompts;
    RebuildPageOnHistoryMoves(state);
    OpenSkin(state, LargeSkinFile());
    state.pageKey = PageKeyFor(kScreenKeyPrefix, 0);
    state.pageRecord = PageRecordOf(state.availableScreens, 0);
    const UserAction shown(state.history, QStringLiteral("Open"));
    BuildShownPageObjects(state);
  }
};

// The global change of the font name for the whole skin, then the page shown again.
std::size_t ChangeWholeSkinFont(EditorState& state, const std::string& face) {
  const UserAction action(state.history, QStringLiteral("Font Name for the Whole Skin"));
  const std::size_t written = WriteGlobalFontValue(state, false, kFontNameValue, face);
  BuildShownPageObjects(state);
  return written;
}

std::size_t StepBytes(const QUndoCommand& command) {
  const auto& step = static_cast<const UndoStep&>(command);
  return sizeof(UndoStep) + step.changes().MemoryBytes() +
         static_cast<std::size_t>(step.text().capacity()) * sizeof(QChar);
}

// Arg 0 times the undo, arg 1 the redo; each iteration does both.
void UndoRedoWholeSkinFont(benchmark::State& bench) {
  OpenSkinState open;
  EditorState& state = open.state;
  const std::size_t written = ChangeWholeSkinFont(state, "Bench Sans");
  QUndoStack& stack = state.history.stack();
  const bool timeRedo = bench.range(0) != 0;
  for (auto _ : bench) {
    if (timeRedo)
      bench.PauseTiming();
    stack.undo();
    if (timeRedo)
      bench.ResumeTiming();
    else
      bench.PauseTiming();
    stack.redo();
    if (!timeRedo)
      bench.ResumeTiming();
  }
  bench.SetLabel(timeRedo ? "redo" : "undo");
  bench.counters["texts"] = static_cast<double>(written);
  bench.counters["step_bytes"] = static_cast<double>(StepBytes(*stack.command(stack.count() - 1)));
  bench.counters["skin_bytes"] = static_cast<double>(state.document.SavedBytes().size());
}

BENCHMARK(UndoRedoWholeSkinFont)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The part of each undo and redo that is the page rebuild, for comparison.
void RebuildShownPage(benchmark::State& bench) {
  OpenSkinState open;
  for (auto _ : bench)
    BuildShownPageObjects(open.state);
  bench.counters["objects"] = static_cast<double>(open.state.canvas.StackingOrder().size());
}

BENCHMARK(RebuildShownPage)->Unit(benchmark::kMillisecond);

// 10,000 drags of 20 moves each over the first screen's objects, one step each.
void JournalAfterDragSteps(benchmark::State& bench) {
  constexpr int kSteps = 10000;
  constexpr int kMoves = 20;
  const char* const kValues[] = {"X", "Y", "WIDTH", "HEIGHT", "XOFFSET", "YOFFSET"};
  std::size_t bytes = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    auto open = std::make_unique<OpenSkinState>();
    EditorState& state = open->state;
    const std::vector<std::string>& paths = state.objectPathList;
    if (paths.empty())
      throw std::runtime_error("the first screen has no objects");
    bench.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) {
      const pugi::xml_node element = ResolveElementPath(state.document, paths[step % paths.size()]);
      const UserAction drag(state.history, QStringLiteral("Move"));
      for (int move = 1; move <= kMoves; ++move)
        for (const char* value : kValues)
          WriteValue(element, value, std::to_string(step + move));
    }
    bench.PauseTiming();
    const QUndoStack& stack = state.history.stack();
    bytes = 0;
    for (int n = 0; n < stack.count(); ++n)
      bytes += StepBytes(*stack.command(n));
    open.reset();
    bench.ResumeTiming();
  }
  bench.counters["journal_bytes"] = static_cast<double>(bytes);
  bench.counters["bytes_per_step"] = static_cast<double>(bytes) / kSteps;
}

BENCHMARK(JournalAfterDragSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv);
}
