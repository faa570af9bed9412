// Model state changes: the old state's OnLeave, then the new state's OnStart.
#include "world/set_model_state.h"

#include "core/component_manager.h"
#include "world/current_model.h"
#include "world/model.h"

namespace quor {

QUOR_REGISTER_CLASS(TSetModelState);

void TSetModelState::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TSetModelState::State>("State", PropComponentRef);
}

void TSetModelState::Execute() {
  TModel* const Model = CurrentModel();
  if (!Model || !State) return;
  TModelState* const Old = Model->State;
  Model->State = State;
  if (Old) Old->OnLeave.ExecuteAll();
  State->OnStart.ExecuteAll();
}

} // namespace quor
