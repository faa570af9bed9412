// TSteeringController: the command that steers the current model by the blended forces of its behaviours.
#pragma once

#include "core/command.h"
#include "world/steering/listed_position.h"
#include "world/steering/steering_behaviour.h"

#include <vector>

namespace quor {

class TSteeringController : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Blends every behaviour's force (weighted by its equal share plus its Weight) and applies the
  // sum to CurrentModel; nothing while no model is current.
  void Execute() override;

  TQuorComponentList Behaviours;
  float Mass = 1.0f;
  float MaxSpeed = 0;
  float MaxForce = 0;
  TQuorBool AdjustHeading = 0;
  float AvoidRadius = 0;  // models nearer than 3 x this are avoided, up to 4 x when not behind

private:
  TVector3 ForceOf(TSteeringBehaviour& Behaviour);
  TVector3 SeparationForce(std::int32_t Category);
  TVector3 WanderForce() const;
  // Changes the model's Velocity by Force over the frame, within MaxForce and MaxSpeed, and
  // turns the model to face its travel when AdjustHeading is set.
  void ApplyForce(const TVector3& Force) const;
  // Whether a model at Other counts for separation: nearer than Near, or up to Far when its
  // direction is within the cone whose cosine to the heading exceeds MinCos. Never one at exactly
  // the model's position (the model itself among them). Takes the squares of Near and Far, rounded
  // to 32 bits, which a tiny radius makes subnormal and slow to compute for every pair.
  bool IsNeighbour(const TVector3& Other, float NearSquared, float FarSquared, float MinCos) const;

  // Run-time fields, set anew at each Execute.
  TModel* Model = nullptr;
  TVector3 Heading;  // the model's velocity normalised; zero while it stands still
  // Keeps in Neighbours the Candidates that IsNeighbour accepts.
  void KeepNeighbours(const std::vector<TListedPosition>& Candidates, std::vector<TListedPosition>& Ring,
                      std::vector<TListedPosition>& Neighbours, float NearSquared, float FarSquared) const;
};

} // namespace quor
