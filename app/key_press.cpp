// Watching keys with a repeat delay.
#include "app/key_press.h"

#include "core/clock.h"
#include "core/component_manager.h"
#include "platform/keyboard.h"

namespace quor {

// Polls a string of keys at each execution and runs a list for the first one held, then stays
// quiet until the repeat delay has passed on the application's clock.
void TKeyPress::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TKeyPress::Keys>("Keys", PropString);
  List.AddProperty<&TKeyPress::RepeatDelay>("RepeatDelay", PropFloat);
  List.AddProperty<&TKeyPress::OnPressed>("OnPressed", PropComponentList);
  List.AddProperty<&TKeyPress::KeyIndex>("KeyIndex", PropFloat).Runtime();
}

void TKeyPress::Execute() {
  if (!Keys) return;
  const TClock* const Clock = GetClock();
  const float Now = Clock ? Clock->Time : 0.0f;
  // With a delay of 0.5 and a trigger at 2.0, executions return here until the clock reaches 2.5.
  if (double(LastTriggerTime) + RepeatDelay > Now) return;
  for (const char* Key = Keys; *Key; ++Key) {
    if (!IsKeyDown(static_cast<std::uint8_t>(*Key))) continue;
    // Set before the list runs, so its commands can read which key triggered: 1 for A in "WASD".
    KeyIndex = static_cast<float>(Key - Keys);
    OnPressed.ExecuteAll();
    LastTriggerTime = Now;
    return;
  }
}

QUOR_REGISTER_CLASS(TKeyPress);

} // namespace quor
