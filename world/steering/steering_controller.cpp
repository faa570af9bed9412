// Steering: the five forces, their blend and how the sum changes the model's velocity and heading.
#include "world/steering/steering_controller.h"

#include "core/component_manager.h"
#include "core/running_application.h"
#include "expr/expression_machine.h"
#include "math/noise.h"
#include "math/quor_math.h"
#include "world/current_model.h"
#include "world/models.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor {

QUOR_REGISTER_CLASS(TSteeringController);

namespace {

// Cosine of about 135 degrees: a model in the ring between Near and Far counts unless it is behind.
constexpr float BehindCos = -0.707f;

// Offset minus velocity: the raw offset is the desired velocity, so the pull grows with distance.
TVector3 Pursuit(const TVector3& From, const TVector3& To, const TVector3& Velocity) {
  TVector3 Offset;
  VecSub(To, From, Offset);
  VecSub(Offset, Velocity, Offset);
  return Offset;
}

// How far in x or in y a model can be and still count as a neighbour (a bound for the grid): its
// squared distance, rounded to 32 bits, is at most the larger square. Rounding below the normal
// floats is by multiples of the smallest subnormal, so a few of those are kept in hand. Not finite
// when a square is not, when every model counts and the grid cannot help.
double NeighbourReach(float NearSquared, float FarSquared) {
  if (std::isnan(NearSquared) || std::isnan(FarSquared)) return NAN;
  return std::sqrt(double(std::max(NearSquared, FarSquared)) * (1 + 0x1p-20) + 0x1p-146);
}

// Separation's candidates from the grid, and the neighbours among them, put in list order before
// their forces are summed: working storage that every controller shares (steering runs on the
// main thread only), so that its capacity serves every model of the pass.
struct TSeparationScratch {
  std::vector<TListedPosition> Candidates, Ring, Neighbours, Sorting;
};

TSeparationScratch& SeparationScratch() {
  static TSeparationScratch Scratch;
  return Scratch;
}

} // namespace

void TSteeringController::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TSteeringController::Behaviours>("Behaviours", PropComponentList).ElementsOf<TSteeringBehaviour>();
  List.AddProperty<&TSteeringController::Mass>("Mass", PropFloat).Default(1.0f);
  List.AddProperty<&TSteeringController::MaxSpeed>("MaxSpeed", PropFloat);
  List.AddProperty<&TSteeringController::MaxForce>("MaxForce", PropFloat);
  List.AddProperty<&TSteeringController::AdjustHeading>("AdjustHeading", PropBoolean);
  List.AddProperty<&TSteeringController::AvoidRadius>("AvoidRadius", PropFloat);
}

void TSteeringController::Execute() {
  Model = CurrentModel();
  if (!Model) return;
  Heading = Model->Velocity;
  VecNormalize(Heading);
  const std::int32_t Count = Behaviours.GetCount();
  const float Share = Count > 0 ? static_cast<float>(1.0 / Count) : 0.0f;
  TVector3 Total;
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    // Behaviours holds steering behaviours only (the reader and the text format accept nothing else).
    auto& Behaviour = static_cast<TSteeringBehaviour&>(*Behaviours.Get(Index));
    TVector3 Force = ForceOf(Behaviour);
    VecScale(Force, Force, Share + Behaviour.Weight);
    VecAdd(Total, Force, Total);
  }
  ApplyForce(Total);
}

TVector3 TSteeringController::ForceOf(TSteeringBehaviour& Behaviour) {
  switch (Behaviour.Kind) {
  case SteerSeek:
    if (!Behaviour.TargetModel) return {};
    return Pursuit(Model->Position, Behaviour.TargetModel->Position, Model->Velocity);
  case SteerFlee:
    if (!Behaviour.TargetModel) return {};
    return Pursuit(Behaviour.TargetModel->Position, Model->Position, Model->Velocity);
  case SteerSeparation: return SeparationForce(Behaviour.TargetCategory);
  case SteerWander: return WanderForce();
  case SteerExpression: RunCode(Behaviour.ForceExpression); return Behaviour.Force;
  default: return {};  // not a behaviour: no force
  }
}

TVector3 TSteeringController::SeparationForce(std::int32_t Category) {
  const float Near = 3 * AvoidRadius, Far = 4 * AvoidRadius;
  const float NearSquared = Near * Near, FarSquared = Far * Far;
  TVector3 Force;
  std::int32_t Count = 0;
  const auto Push = [&](const TVector3& Other) {
    TVector3 Offset, Away;
    VecSub(Other, Model->Position, Offset);
    VecDivScalar(Offset, Away, -VecLengthSquared(Offset));  // away from Other, of length 1/distance
    VecAdd(Force, Away, Force);
    ++Count;
  };
  TModels& Live = *GetModels();
  const TModelList& Others = Live.GetCategory(Category, "TSteeringBehaviour.TargetCategory");
  // Squares that round to 0 leave no model near enough (one at the very same place never counts).
  if (NearSquared == 0 && FarSquared == 0) return Force;
  // The grid yields a superset of the neighbours; summed in list order, they give the list walk's sum, bit for bit.
  if (const TSeparationGrid* const Grid = Live.SeparationGrids.For(Others, NeighbourReach(NearSquared, FarSquared))) {
    TSeparationScratch& Scratch = SeparationScratch();
    Scratch.Candidates.clear();
    Grid->GatherCandidates(Model->Position, Scratch.Candidates);
    KeepNeighbours(Scratch.Candidates, Scratch.Ring, Scratch.Neighbours, NearSquared, FarSquared);
    SortByIndex(Scratch.Neighbours, Scratch.Sorting);
    for (const TListedPosition& Neighbour : Scratch.Neighbours) Push(Neighbour.Position);
  } else {
    for (const TModel* Other : Others)
      if (Other != Model && IsNeighbour(Other->Position, NearSquared, FarSquared, BehindCos)) Push(Other->Position);
  }
  if (Count > 0) {
    VecDivScalar(Force, Force, static_cast<float>(Count));
    VecNormalize(Force);
  }
  return Force;
}

// IsNeighbour for every candidate, without a branch on where each one lies: those nearer than Near
// first, then the test of direction for those in the ring out to Far.
void TSteeringController::KeepNeighbours(const std::vector<TListedPosition>& Candidates, std::vector<TListedPosition>& Ring,
                                         std::vector<TListedPosition>& Neighbours, float NearSquared, float FarSquared) const {
  const std::size_t Count = Candidates.size();
  Neighbours.resize(Count);
  Ring.resize(Count);
  std::size_t Kept = 0, InRing = 0;
  const TVector3 Position = Model->Position;
  for (const TListedPosition& Candidate : Candidates) {
    TVector3 Offset;
    VecSub(Candidate.Position, Position, Offset);
    const float DistanceSquared = VecLengthSquared(Offset);
    const bool Inner = NearSquared > DistanceSquared;
    // A distance that is not a number is in the ring, where the direction rules it out.
    Neighbours[Kept] = Candidate;
    Kept += Inner && DistanceSquared != 0;
    Ring[InRing] = Candidate;
    InRing += !Inner && !(FarSquared < DistanceSquared) && DistanceSquared != 0;
  }
  for (std::size_t I = 0; I < InRing; ++I) {
    Neighbours[Kept] = Ring[I];
    Kept += IsNeighbour(Ring[I].Position, NearSquared, FarSquared, BehindCos);
  }
  Neighbours.resize(Kept);
}

bool TSteeringController::IsNeighbour(const TVector3& Other, float NearSquared, float FarSquared, float MinCos) const {
  TVector3 Offset;
  VecSub(Other, Model->Position, Offset);
  const float DistanceSquared = VecLengthSquared(Offset);
  // At the same position there is no direction to push in.
  if (DistanceSquared == 0) return false;
  if (NearSquared > DistanceSquared) return true;
  if (FarSquared < DistanceSquared) return false;
  VecDivScalar(Offset, Offset, std::sqrt(DistanceSquared));
  return VecDot(Heading, Offset) > MinCos;
}

TVector3 TSteeringController::WanderForce() const {
  const float Angle = ArcTan2(Heading.Y, Heading.X);
  // The application's Time, which a project may rewrite, not the clock's.
  const float Noise = Noise3(Model->Position.X, Model->Position.Y, RunningApplicationTime());
  const auto Turn = static_cast<float>(double(Noise) * 2 * std::numbers::pi);
  const auto Direction = static_cast<float>(Turn * 0.25f + Angle);
  return TVector3{static_cast<float>(std::cos(double(Direction))), static_cast<float>(std::sin(double(Direction))), 0};
}

void TSteeringController::ApplyForce(const TVector3& Force) const {
  TVector3 Acceleration;
  VecClampLength(Force, Acceleration, MaxForce);
  const float InverseMass = 1.0f / Mass;
  // A mass of 0 (or one so small its reciprocal overflows) steers nothing rather than making the
  // velocity infinite.
  if (std::isfinite(InverseMass))
    VecScale(Acceleration, Acceleration, InverseMass);
  else
    Acceleration = {};
  // The application's DeltaTime: a slow-motion effect that rewrites it slows the steering too.
  VecScale(Acceleration, Acceleration, RunningApplicationDeltaTime());
  TVector3 Velocity;
  VecAdd(Model->Velocity, Acceleration, Velocity);
  VecClampLength(Velocity, Velocity, MaxSpeed);
  Model->Velocity = Velocity;
  if (AdjustHeading) {
    // 1.57 and 1/6.28 as stored projects expect, not pi/2 and 1/(2 pi): the model's +y axis
    // points along its velocity. Only the product is rounded to float.
    const double Turns = (std::atan2(double(Velocity.Y), double(Velocity.X)) - 1.57) * 0.15923566878980892;
    Model->Rotation.Z = static_cast<float>(Turns);
  }
}

} // namespace quor
