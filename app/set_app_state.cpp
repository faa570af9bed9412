// Switching the running application's state.
#include "app/set_app_state.h"

#include "app/app_state.h"
#include "app/quor_application.h"
#include "core/component_manager.h"

namespace quor {

// Makes a state current on the running application and runs its start list; a missing state or
// application is a fatal error.
QUOR_REGISTER_CLASS(TSetAppState);

void TSetAppState::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TSetAppState::State>("State", PropComponentRef);
}

void TSetAppState::Execute() {
  if (!State) ShowFatalError("TSetAppState has no State to switch to");
  TQuorApplication* const Application = GetAppInstance();
  if (!Application) ShowFatalError("TSetAppState needs a running application");
  // Assigned before OnStart runs, so if that list switches again, the later state stays current.
  Application->CurrentState = State;
  State->OnStart.ExecuteAll();
}

} // namespace quor
