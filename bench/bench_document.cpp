// The skin document on the sample skin (argument 0) and its large variant (argument 1):
// loading into both documents, resolving element paths, reading values and saving.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/page_catalog.h"
#include "document/skin_document.h"
#include "document/value_text.h"
#include "document/xml_file.h"
#include "pugixml_memory.h"
#include "sample_skin_client/sample_skin.h"

namespace {

namespace fs = std::filesystem;
using pavona::SkinDocument;

// The two sample skins, written once by the sample skin tool into a temporary folder.
class SampleSkins {
 public:
  SampleSkins() {
    std::string pattern = (fs::temp_directory_path() / "pavona-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    // Where a save in place keeps the old contents meanwhile.
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    Write("sample", false);
    Write("large", true);
  }
  ~SampleSkins() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  std::string SkinFile(bool large) const {
    return (root_ / (large ? "large" : "sample") / "skin.xml").string();
  }
  std::string ScratchFile() const { return (root_ / "saved.xml").string(); }

 private:
  void Write(const std::string& folder, bool large) {
    if (pavona::WriteSampleSkin(QString::fromStdString((root_ / folder).string()), large).isEmpty())
      throw std::runtime_error("the sample skin tool failed for " + folder);
  }

  fs::path root_;
};

const SampleSkins& Skins() {
  static const SampleSkins skins;
  return skins;
}

// The ElementPath of every element below the root that a path can name (upper-case names
// without "_"), so that resolving them finds and creates nothing new.
void CollectPaths(pugi::xml_node element, const std::string& prefix,
                  std::vector<std::string>& paths) {
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element)
      continue;
    const std::string name = child.name();
    if (name.find('_') != std::string::npos || pavona::UpperAscii(name) != name)
      continue;
    const std::string path = prefix.empty() ? name : prefix + "_" + name;
    paths.push_back(path);
    CollectPaths(child, path, paths);
  }
}

void LoadSkin(benchmark::State& state) {
  const std::string file = Skins().SkinFile(state.range(0) != 0);
  std::size_t held = 0;
  for (auto _ : state) {
    const std::size_t before = gPugixmlBytes;
    SkinDocument document;
    document.Load(file);
    held = gPugixmlBytes - before;
    benchmark::DoNotOptimize(document.WorkingRoot());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(file)));
  state.counters["held_bytes"] = static_cast<double>(held);
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void ResolveEveryElementPath(benchmark::State& state) {
  SkinDocument document;
  document.Load(Skins().SkinFile(state.range(0) != 0));
  std::vector<std::string> paths;
  CollectPaths(document.WorkingRoot(), "", paths);
  for (auto _ : state)
    for (const std::string& path : paths)
      benchmark::DoNotOptimize(pavona::ResolveElementPath(document, path));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * paths.size()));
  state.counters["paths"] = static_cast<double>(paths.size());
}

// What a page build does first: every catalog page with its size values.
void ReadCatalogPageSizes(benchmark::State& state) {
  SkinDocument document;
  document.Load(Skins().SkinFile(state.range(0) != 0));
  std::vector<std::string> paths;
  for (const auto* catalog : {&pavona::ScreenCatalog(), &pavona::DialogCatalog()})
    for (const pavona::CatalogRow& row : *catalog)
      paths.push_back(row.elementPath);
  for (auto _ : state) {
    for (const std::string& path : paths) {
      const pugi::xml_node page = pavona::ResolveElementPath(document, path);
      benchmark::DoNotOptimize(pavona::ReadValue(page, "WIDTH"));
      benchmark::DoNotOptimize(pavona::ReadValue(page, "HEIGHT"));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * paths.size()));
}

void SaveSkin(benchmark::State& state) {
  const std::string file = Skins().SkinFile(state.range(0) != 0);
  const std::string target = Skins().ScratchFile();
  SkinDocument document;
  document.Load(file);
  for (auto _ : state)
    document.SaveWorking(target);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(target)));
}

// The same save where the file has a second name (a hard link), so it is overwritten in place
// with its old contents copied to the data folder meanwhile (here the temporary folder's).
void SaveSkinOverwritingInPlace(benchmark::State& state) {
  const std::string file = Skins().SkinFile(state.range(0) != 0);
  const std::string target = Skins().ScratchFile();
  const std::string secondName = target + ".link";
  SkinDocument document;
  document.Load(file);
  document.SaveWorking(target);
  fs::create_hard_link(target, secondName);
  for (auto _ : state)
    document.SaveWorking(target);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(target)));
  fs::remove(secondName);
}

// Save after one edit (only the edited value's bytes are written anew), against pugixml's own
// save of the same document in the same run.
template <typename Save>
void SaveEditedSkin(benchmark::State& state, Save save) {
  SkinDocument document;
  document.Load(Skins().SkinFile(state.range(0) != 0));
  pavona::WriteValue(pavona::ResolveElementPath(document, "SCREENS_MAIN"), "WIDTH", "801");
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string bytes = save(document);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void SaveAfterOneEdit(benchmark::State& state) {
  SaveEditedSkin(state, [](const SkinDocument& document) { return document.SavedBytes(); });
}

// The save as it was before the edits were marked: every node compared with the file's text.
void SaveComparingEveryNode(benchmark::State& state) {
  SaveEditedSkin(state, [](const SkinDocument& document) {
    return document.Source().Render(document.Working(), pavona::SourceLayout::Compare::All);
  });
}

// Into a string reserved to the size it comes to, as our save reserves its own: what is
// compared is writing the tree, not growing a string.
void PugixmlSave(benchmark::State& state) {
  std::size_t last = 0;
  SaveEditedSkin(state, [&last](const SkinDocument& document) {
    pavona::XmlStringWriter writer;
    writer.out.reserve(last);
    document.Working().save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    last = writer.out.size();
    return writer.out;
  });
}

// A prolog of many declarations before the root: the layout scan stays linear in its size
// (argument: kilobytes of declarations).
void ScanLongProlog(benchmark::State& state) {
  std::string text = "<?xml version=\"1.0\"?>\n";
  const std::string declaration = "<!ENTITY e \"v\">\n";
  while (text.size() < static_cast<std::size_t>(state.range(0)) * 1024)
    text += declaration;
  text += "<SKIN>\n\t<A>1</A>\n</SKIN>\n";
  for (auto _ : state) {
    pavona::XmlFileStyle style;
    benchmark::DoNotOptimize(pavona::DecodeXmlText(text, style));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(SaveAfterOneEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveComparingEveryNode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanLongProlog)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSkin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveEveryElementPath)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCatalogPageSizes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveSkin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSkinOverwritingInPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  CountPugixmlMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  Skins();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
