// Loading and freeing component trees: project data of 50,000 components read into a tree, that
// tree freed, and a flat list of 50,000 and of 100,000 components freed, whose ratio shows whether
// freeing is linear (2) or quadratic (4) in the size.
#include "bench/timed_reporter.h"
#include "core/component_manager.h"
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "platform/fatal_error.h"
#include "world/model.h"

#include <memory>
#include <string>
#include <vector>

namespace quor {
namespace {

constexpr int TreeSize = 50000;
constexpr int PerList = 250;  // a list in project data holds at most 255

// Groups of PerList models with default values (the value streams hold at most 64 KiB each), each
// group a parent component under the root.
std::unique_ptr<TQuorParentComponent> MakeTree(int Size) {
  auto Root = std::make_unique<TQuorParentComponent>();
  for (int Made = 0; Made < Size;) {
    TQuorComponentList& Group = CreateComponent<TQuorParentComponent>(&Root->Children)->Children;
    for (int I = 0; I < PerList && Made < Size; ++I, ++Made) CreateComponent<TModel>(&Group);
  }
  return Root;
}

std::unique_ptr<TQuorParentComponent> MakeFlatList(int Size) {
  auto Root = std::make_unique<TQuorParentComponent>();
  for (int I = 0; I < Size; ++I) CreateComponent<TModel>(&Root->Children);
  return Root;
}

void BM_LoadTree(benchmark::State& State) {
  const std::vector<std::uint8_t> Data = WriteProjectData(*MakeTree(TreeSize));
  std::vector<std::unique_ptr<TQuorComponent>> Loaded;
  for (auto _ : State) {
    Loaded.push_back(ReadProjectData(Data.data(), Data.size()));
    State.PauseTiming();
    Loaded.clear();
    State.ResumeTiming();
  }
  State.SetLabel("load 50000");
}
BENCHMARK(BM_LoadTree)->Unit(benchmark::kMillisecond);

void BM_FreeLoadedTree(benchmark::State& State) {
  const std::vector<std::uint8_t> Data = WriteProjectData(*MakeTree(TreeSize));
  for (auto _ : State) {
    State.PauseTiming();
    std::unique_ptr<TQuorComponent> Tree = ReadProjectData(Data.data(), Data.size());
    State.ResumeTiming();
    Tree.reset();
  }
  State.SetLabel("free loaded 50000");
}
BENCHMARK(BM_FreeLoadedTree)->Unit(benchmark::kMillisecond);

void BM_FreeFlatList(benchmark::State& State) {
  const int Size = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    std::unique_ptr<TQuorParentComponent> Root = MakeFlatList(Size);
    State.ResumeTiming();
    Root.reset();
  }
  State.SetLabel("free flat " + std::to_string(Size));
}
BENCHMARK(BM_FreeFlatList)->Arg(TreeSize)->Arg(2 * TreeSize)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  quor::ThrowOnFatalError(true);
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    Reporter.PrintRatio("free / load time of the 50000-component tree", "free loaded 50000", "load 50000");
    Reporter.PrintRatio("free flat 100000 / 50000 time (2 when linear, 4 when quadratic)", "free flat 100000",
                        "free flat 50000");
  });
}
