// Activation and deactivation of the current model.
#include "world/activate_this_model.h"

#include "core/component_manager.h"
#include "world/current_model.h"
#include "world/model.h"

namespace quor {

// Provides a command that copies its own Active flag, any nonzero value counting as true, to the
// current model; without a current model it does nothing.
QUOR_REGISTER_CLASS(TActivateThisModel);

void TActivateThisModel::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TActivateThisModel::Active>("Active", PropBoolean).DefaultTrue();
}

void TActivateThisModel::Execute() {
  if (TModel* const Model = CurrentModel()) Model->Active = Active != 0;
}

} // namespace quor
