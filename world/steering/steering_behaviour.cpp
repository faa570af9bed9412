// Steering behaviours: data only, read by their controller.
#include "world/steering/steering_behaviour.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"

namespace quor {

// Registers the behaviour class and ties its public fields to named properties, through which
// their values are set before the controller reads them in Execute.
QUOR_REGISTER_CLASS(TSteeringBehaviour);

void TSteeringBehaviour::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TSteeringBehaviour::Kind>("Kind", PropByte);
  List.AddProperty<&TSteeringBehaviour::TargetModel>("TargetModel", PropComponentRef);
  List.AddProperty<&TSteeringBehaviour::TargetCategory>("TargetCategory", PropInteger);
  List.AddProperty<&TSteeringBehaviour::Weight>("Weight", PropFloat);
  List.AddProperty<&TSteeringBehaviour::ForceExpression>("ForceExpression", PropExpression).ElementsOf<TExpBase>();
  // Holds a result, not a setting: if ForceExpression runs without storing here, the controller
  // blends in the value left by the last store.
  List.AddProperty<&TSteeringBehaviour::Force>("Force", PropVector3).Runtime();
}

} // namespace quor
