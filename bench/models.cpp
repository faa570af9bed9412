// Model update pass speed: 1,000 and 10,000 moving models in two categories, the all-pairs walk against
// the sorted sweep, in a sparse scene (few contacts) and a dense one (about one in eight models
// touching), with empty collision lists or with a command in every list; and freeing the live models.
#include "bench/timed_reporter.h"
#include "core/clock.h"
#include "core/command.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "world/collision/collision_checks.h"
#include "world/collision/collision_pair.h"
#include "world/models.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace quor {
namespace {

constexpr float DeltaTime = 1.0f / 60;

// A collision list's command: counts the contacts.
class TCountContact : public TCommand {
public:
  void Execute() override { ++Contacts; }
  bool KeepsToCurrentModel() const override { return true; }
  static inline std::int64_t Contacts = 0;
};
QUOR_REGISTER_TEST_CLASS(TCountContact, 250);

// Models of 1 x 1 at random in a square field, moving at up to 3 units per second and bouncing
// off its edges; checks of category 1 against 2 (both told) and 1 against itself (stopping).
class TMovingScene {
public:
  TMovingScene(int Count, bool Dense, bool Counting, TPairSearch Search) {
    Clock.DeltaTime = DeltaTime;
    SetClock(&Clock);
    SetModels(&Models);
    SetCollisionChecks(&Checks);
    Checks.PairSearch = Search;
    Checks.AddCheck(1, 2, CollisionNotifyBoth);
    Checks.AddCheck(1, 1, CollisionStopFirst);
    // Two 1 x 1 models touch when their centres are within 1 on both axes, an area of 4.
    const float AreaPerModel = Dense ? 16.0f : 400.0f;
    Half = std::sqrt(AreaPerModel * float(Count)) / 2;
    std::mt19937 Random(7);
    std::uniform_real_distribution<float> Place(-Half, Half), Speed(-3, 3);
    for (int I = 0; I < Count; ++I) {
      TModel* Model = CreateComponent<TModel>(&Root.Children);
      Model->Category = static_cast<std::uint8_t>(1 + I % 2);
      Model->Position = {Place(Random), Place(Random), 0};
      Model->Velocity = {Speed(Random), Speed(Random), 0};
      Model->CollisionBounds = {1, 1, 0, 0};
      Model->Active = true;
      Model->KeepOnRemove = true;
      if (Counting) CreateComponent<TCountContact>(&Model->OnCollision);
      Models.AddModel(Model);
    }
  }
  ~TMovingScene() {
    SetClock(nullptr);
    SetModels(nullptr);
    SetCollisionChecks(nullptr);
  }

  void UpdatePass() {
    Models.UpdateModels();
    Checks.CheckCollisions();
  }
  // Keeps the models in the field, so that the density holds however long the benchmark runs.
  void Bounce() {
    for (std::int32_t Category = 1; Category <= 2; ++Category)
      for (TModel* Model : Models.GetCategory(Category)) {
        if (std::abs(Model->Position.X) > Half) Model->Velocity.X = -std::copysign(std::abs(Model->Velocity.X), Model->Position.X);
        if (std::abs(Model->Position.Y) > Half) Model->Velocity.Y = -std::copysign(std::abs(Model->Velocity.Y), Model->Position.Y);
      }
  }

private:
  TClock Clock;
  TQuorParentComponent Root;
  TModels Models{11};
  TCollisionChecks Checks{Models};
  float Half = 0;
};

// Ending with Count live copies: the application frees them all when its models go.
void BM_FreeLiveModels(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    auto Models = std::make_unique<TModels>(11);
    for (int I = 0; I < Count; ++I) Models->AddModel(CreateComponent<TModel>());
    State.ResumeTiming();
    Models.reset();
  }
  State.SetLabel("free live " + std::to_string(Count));
}
BENCHMARK(BM_FreeLiveModels)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::string SceneName(int Count, bool Dense, bool Counting) {
  return std::to_string(Count) + (Dense ? " dense" : " sparse") + (Counting ? " counting" : " empty");
}

void BM_UpdatePass(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  const bool Dense = State.range(1) != 0;
  const bool Counting = State.range(2) != 0;
  const auto Search = static_cast<TPairSearch>(State.range(3));
  TMovingScene Scene(Count, Dense, Counting, Search);
  TCountContact::Contacts = 0;
  for (auto _ : State) {
    Scene.UpdatePass();
    State.PauseTiming();
    Scene.Bounce();
    State.ResumeTiming();
  }
  if (Counting) State.counters["contacts_per_frame"] = double(TCountContact::Contacts) / double(State.iterations());
  State.SetLabel(SceneName(Count, Dense, Counting) + (Search == TPairSearch::AllPairs ? " all-pairs" : " sweep"));
}
BENCHMARK(BM_UpdatePass)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}, {int(TPairSearch::AllPairs), int(TPairSearch::SortedSweep)}})
    ->Unit(benchmark::kMillisecond);
// Growth of the sweep in the dense scene with lists: 20,000 against 10,000 models.
BENCHMARK(BM_UpdatePass)->Args({20000, 1, 1, int(TPairSearch::SortedSweep)})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    for (const int Count : {1000, 10000})
      for (const bool Dense : {false, true})
        for (const bool Counting : {false, true}) {
          const std::string Scene = quor::SceneName(Count, Dense, Counting);
          Reporter.PrintRatio(Scene + " all-pairs / sweep time per frame", Scene + " all-pairs", Scene + " sweep", "%.1f");
        }
    Reporter.PrintRatio("free live 100000 / 50000 models time (2 when linear, 4 when quadratic)", "free live 100000",
                        "free live 50000");
    const std::string Dense = " dense counting sweep";
    if (const auto Time = Reporter.TimeOf("10000" + Dense)) std::printf("10000%s: %.2f ms per frame (target 10)\n", Dense.c_str(), *Time);
    // n log n growth from 10,000 to 20,000 is 2 x log(20000) / log(10000) = 2.15; quadratic is 4.
    Reporter.PrintRatio("20000 / 10000" + Dense + " time per frame (n log n: 2.15, quadratic: 4)", "20000" + Dense,
                        "10000" + Dense);
  });
}
