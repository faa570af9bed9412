// Steering speed: 1,000 and 5,000 steered models in one category, each seeking a leader, separating
// from the others and wandering, against the same flock without separation; separation by the walk
// over the whole category and by the neighbour grid; ms per model pass and how it grows with the count;
// 5,000 models separating with radii so small that their squares are subnormal or round to 0,
// against the ordinary radius, and with one so large that its square overflows, against one that
// already makes every model a neighbour; and flocks of 1,000 to 100,000 models on the grid, at the
// density of 1,000 models in a 20 x 15 field (fewer than one neighbour each) and crowded into one
// such field (hundreds each), with the exponent of the growth from 10,000 to 100,000.
#include "bench/timed_reporter.h"
#include "core/clock.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "core/running_application.h"
#include "world/models.h"
#include "world/steering/steering_controller.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quor {
namespace {

constexpr std::uint8_t FlockCategory = 1;

// Steering reads the frame's time from the running application: a steady 60 frames a second.
class TSixtyHertzApplication : public TRunningApplication {
public:
  float ApplicationDeltaTime() const override { return 1.0f / 60; }
  float ApplicationTime() const override { return 1; }
  void SetCurrentMusic(TMusic*) override {}
  TFont* DefaultTextFont() const override { return nullptr; }
};

// Where a flock's models start: at random in a field of Width x Height centred on the origin.
struct TFieldSize {
  float Width, Height;
};

// Models at random in a field, moving at up to 3 units per second; each pass starts from the same
// positions and velocities.
class TFlockScene {
public:
  // A square field of about 1 square unit per model (a few neighbours within 4 x 0.2 each).
  TFlockScene(int Count, bool Separating, bool Grids, float AvoidRadius = 0.2f)
      : TFlockScene(Count, Separating, Grids, AvoidRadius, SquareField(Count)) {}
  TFlockScene(int Count, bool Separating, bool Grids, float AvoidRadius, TFieldSize Field) {
    Models.SeparationGrids.Enabled = Grids;
    Clock.DeltaTime = 1.0f / 60;
    Clock.Time = 1;
    SetClock(&Clock);
    SetRunningApplication(&Application);
    SetModels(&Models);
    TModel* Leader = CreateComponent<TModel>(&Root.Children);
    std::mt19937 Random(7);
    std::uniform_real_distribution<float> PlaceX(-Field.Width / 2, Field.Width / 2),
        PlaceY(-Field.Height / 2, Field.Height / 2), Speed(-3, 3);
    for (int I = 0; I < Count; ++I) {
      TModel* Model = CreateComponent<TModel>(&Root.Children);
      Model->Category = FlockCategory;
      Model->Position = {PlaceX(Random), PlaceY(Random), 0};
      Model->Velocity = {Speed(Random), Speed(Random), 0};
      Model->Active = true;
      Model->KeepOnRemove = true;
      auto* Controller = CreateComponent<TSteeringController>(&Model->OnUpdate);
      Controller->MaxSpeed = 4;
      Controller->MaxForce = 8;
      Controller->AdjustHeading = 255;
      Controller->AvoidRadius = AvoidRadius;
      CreateComponent<TSteeringBehaviour>(&Controller->Behaviours)->TargetModel = Leader;
      if (Separating) {
        auto* Separation = CreateComponent<TSteeringBehaviour>(&Controller->Behaviours);
        Separation->Kind = SteerSeparation;
        Separation->TargetCategory = FlockCategory;
      }
      CreateComponent<TSteeringBehaviour>(&Controller->Behaviours)->Kind = SteerWander;
      Models.AddModel(Model);
      Start.push_back({Model->Position, Model->Velocity});
    }
  }
  ~TFlockScene() {
    SetClock(nullptr);
    SetRunningApplication(nullptr);
    SetModels(nullptr);
  }

  void UpdatePass() { Models.UpdateModels(); }
  void Rewind() {
    const TModelList& Flock = Models.GetCategory(FlockCategory);
    for (std::int32_t I = 0; I < Flock.GetCount(); ++I) {
      Flock.Get(I)->Position = Start[std::size_t(I)].Position;
      Flock.Get(I)->Velocity = Start[std::size_t(I)].Velocity;
    }
  }

private:
  static TFieldSize SquareField(int Count) {
    const float Side = std::sqrt(float(Count));
    return {Side, Side};
  }
  struct TMotion {
    TVector3 Position, Velocity;
  };
  TClock Clock;
  TSixtyHertzApplication Application;
  TQuorParentComponent Root;
  TModels Models{11};
  std::vector<TMotion> Start;
};

std::string SceneName(int Count, bool Separating, bool Grids) {
  return std::to_string(Count) + (Separating ? " seek+separation+wander" : " seek+wander") + (Grids ? " grid" : " walk");
}

void BM_SteeringPass(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  const bool Separating = State.range(1) != 0;
  const bool Grids = State.range(2) != 0;
  TFlockScene Scene(Count, Separating, Grids);
  for (auto _ : State) {
    Scene.UpdatePass();
    State.PauseTiming();
    Scene.Rewind();
    State.ResumeTiming();
  }
  State.SetLabel(SceneName(Count, Separating, Grids));
}
BENCHMARK(BM_SteeringPass)->ArgsProduct({{1000, 5000}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Ordinary; squares subnormal; squares 0; every model a neighbour; squares that overflow (every
// model a neighbour too).
constexpr float AvoidRadii[] = {0.2f, 1e-20f, 1e-30f, 1e3f, 1e30f};

std::string RadiusName(float AvoidRadius) {
  char Name[64];
  std::snprintf(Name, sizeof Name, "5000 separating at AvoidRadius %g", double(AvoidRadius));
  return Name;
}

void BM_SeparationRadius(benchmark::State& State) {
  const float AvoidRadius = AvoidRadii[State.range(0)];
  TFlockScene Scene(5000, true, true, AvoidRadius);
  for (auto _ : State) {
    Scene.UpdatePass();
    State.PauseTiming();
    Scene.Rewind();
    State.ResumeTiming();
  }
  State.SetLabel(RadiusName(AvoidRadius));
}
BENCHMARK(BM_SeparationRadius)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// 1,000 models in a 20 x 15 field: the flock.
constexpr TFieldSize FlockField = {20, 15};

std::string FlockName(int Count, bool Crowded) {
  return "flock of " + std::to_string(Count) + (Crowded ? " crowded" : " at constant density");
}

void BM_Flock(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  const bool Crowded = State.range(1) != 0;
  const float Scale = Crowded ? 1 : std::sqrt(float(Count) / 1000);
  TFlockScene Scene(Count, true, true, 0.2f, {FlockField.Width * Scale, FlockField.Height * Scale});
  for (auto _ : State) {
    Scene.UpdatePass();
    State.PauseTiming();
    Scene.Rewind();
    State.ResumeTiming();
  }
  State.SetLabel(FlockName(Count, Crowded));
}
BENCHMARK(BM_Flock)->ArgsProduct({{1000, 10000, 100000}, {0}})->Args({10000, 1})->Args({100000, 1})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    for (const bool Grids : {false, true})
      for (const bool Separating : {false, true}) {
        const std::string Small = quor::SceneName(1000, Separating, Grids), Large = quor::SceneName(5000, Separating, Grids);
        Reporter.PrintRatio(Large + " / " + Small + " (x5 models)", Large, Small, "%.1f");
      }
    for (const int Count : {1000, 5000}) {
      const std::string Walk = quor::SceneName(Count, true, false), Grid = quor::SceneName(Count, true, true);
      Reporter.PrintRatio(Walk + " / without separation", Walk, quor::SceneName(Count, false, false), "%.1f");
      Reporter.PrintRatio(Grid + " / without separation", Grid, quor::SceneName(Count, false, true), "%.1f");
      Reporter.PrintRatio(Walk + " / grid", Walk, Grid, "%.1f");
    }
    for (const float AvoidRadius : {quor::AvoidRadii[1], quor::AvoidRadii[2]})
      Reporter.PrintRatio(quor::RadiusName(AvoidRadius) + " / at 0.2", quor::RadiusName(AvoidRadius), quor::RadiusName(0.2f), "%.2f");
    Reporter.PrintRatio(quor::RadiusName(1e30f) + " / at 1000", quor::RadiusName(1e30f), quor::RadiusName(1e3f), "%.2f");
    for (const bool Crowded : {false, true}) {
      const std::optional<double> Small = Reporter.TimeOf(quor::FlockName(10000, Crowded)),
                                  Large = Reporter.TimeOf(quor::FlockName(100000, Crowded));
      if (Small && Large)
        std::printf("%s: growth exponent from 10,000 to 100,000 models %.2f\n", quor::FlockName(100000, Crowded).c_str(),
                    std::log10(*Large / *Small));
    }
  });
}
