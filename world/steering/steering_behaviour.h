// TSteeringBehaviour: one force that a steering controller asks for and blends with the others.
#pragma once

#include "core/quor_component_list.h"
#include "world/model.h"

namespace quor {

// Which force a behaviour gives; the values are project data.
enum TSteeringKind : std::uint8_t {
  SteerSeek = 0,        // towards TargetModel
  SteerSeparation = 1,  // away from the nearby models of TargetCategory
  SteerWander = 2,      // the heading turned by noise, in the xy plane
  SteerFlee = 3,        // away from TargetModel
  SteerExpression = 4,  // Force, after ForceExpression has run
};

class TSteeringBehaviour : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  std::uint8_t Kind = SteerSeek;
  TModel* TargetModel = nullptr;
  std::int32_t TargetCategory = 0;
  float Weight = 0;  // added to the equal share of every behaviour
  TQuorComponentList ForceExpression;
  TVector3 Force;  // run-time only: what ForceExpression writes
};

} // namespace quor
