// The running application, as the layers below the application see it.
#include "core/running_application.h"

namespace quor {
namespace {

TRunningApplication* Running = nullptr;

} // namespace

TRunningApplication* GetRunningApplication() { return Running; }

void SetRunningApplication(TRunningApplication* Application) { Running = Application; }

float RunningApplicationDeltaTime() { return Running ? Running->ApplicationDeltaTime() : 0.0f; }

float RunningApplicationTime() { return Running ? Running->ApplicationTime() : 0.0f; }

} // namespace quor
