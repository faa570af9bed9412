// The application state's properties.
#include "app/app_state.h"

#include "core/component_manager.h"

namespace quor {

// Exposes two switches, both true by default, which the application's update pass reads to decide
// whether models move and collisions are tested.
QUOR_REGISTER_CLASS(TAppState);

void TAppState::DeclareProperties(TQuorPropertyList& List) {
  TStateBase::DeclareProperties(List);
  List.AddProperty<&TAppState::ModelUpdatesEnabled>("ModelUpdatesEnabled", PropBoolean).DefaultTrue();
  List.AddProperty<&TAppState::CollisionsEnabled>("CollisionsEnabled", PropBoolean).DefaultTrue();
}

} // namespace quor
