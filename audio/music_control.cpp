// Starting and stopping the application's music.
#include "audio/music_control.h"

#include "app/quor_application.h"
#include "audio/music.h"
#include "core/component_manager.h"

namespace quor {

QUOR_REGISTER_CLASS(TMusicControl, 64);

void TMusicControl::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TMusicControl::Kind>("Kind", PropByte);
  List.AddProperty<&TMusicControl::Music>("Music", PropComponentRef);
}

void TMusicControl::Execute() {
  TQuorApplication* const Application = GetAppInstance();
  if (!Application) ShowFatalError("TMusicControl needs a running application");
  switch (Kind) {
  case KindPlay:
    if (!Music) return;
    Music->Start();
    Application->CurrentMusic = Music;
    break;
  case KindStop: Application->CurrentMusic = nullptr; break;
  default: break;
  }
}

} // namespace quor
