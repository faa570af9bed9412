// Starting and stopping the application's music.
#include "audio/music_control.h"

#include "audio/music.h"
#include "core/component_manager.h"
#include "core/running_application.h"
#include "platform/fatal_error.h"

namespace quor {

// Switches the running application's current music: play rewinds the chosen music and then makes
// it current, while stop leaves none current.
QUOR_REGISTER_CLASS(TMusicControl);

void TMusicControl::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TMusicControl::Kind>("Kind", PropByte);
  List.AddProperty<&TMusicControl::Music>("Music", PropComponentRef);
}

void TMusicControl::Execute() {
  TRunningApplication* const Application = GetRunningApplication();
  if (!Application) ShowFatalError("TMusicControl needs a running application");
  switch (Kind) {
  case KindPlay:
    // Returns before the application is touched, so a play command without a music leaves the
    // current one in place.
    if (!Music) return;
    Music->Start();
    Application->SetCurrentMusic(Music);
    break;
  case KindStop: Application->SetCurrentMusic(nullptr); break;
  default: break;
  }
}

} // namespace quor
