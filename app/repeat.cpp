// Running a loop's iterations.
#include "app/repeat.h"

#include "core/component_manager.h"
#include "core/frame_time_limit.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

// Repeats a command list, either a fixed number of times or for as long as expression code returns
// a value that holds. The presence of code in WhileExp alone selects the form.
void TRepeat::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRepeat::RepeatCount>("RepeatCount", PropInteger);
  List.AddProperty<&TRepeat::OnIteration>("OnIteration", PropComponentList);
  List.AddProperty<&TRepeat::WhileExp>("WhileExp", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TRepeat::Iteration>("Iteration", PropFloat).Runtime();
}

void TRepeat::Execute() {
  if (WhileExp.GetCount() == 0) {
    // RepeatCount is read again before each round; zero or less runs nothing.
    for (std::int32_t I = 0; I < RepeatCount; ++I) {
      CountLoopStep();
      OnIteration.ExecuteAll();
    }
    return;
  }
  // The code is tested before each round and can read Iteration. After three rounds it is tested a
  // fourth time, and Iteration stays at 3.
  for (Iteration = 0;; Iteration = Iteration + 1) {
    CountLoopStep();
    RunCode(WhileExp);
    if (!ResultHolds()) break;
    OnIteration.ExecuteAll();
  }
}

void TRepeat::Update() { OnIteration.UpdateAll(); }

QUOR_REGISTER_CLASS(TRepeat);

} // namespace quor
