// The running application, as the layers below the application see it.
#include "core/running_application.h"

namespace quor {
namespace {

TRunningApplication* Running = nullptr;

} // namespace

TRunningApplication* GetRunningApplication() { return Running; }

void SetRunningApplication(TRunningApplication* Application) { Running = Application; }

} // namespace quor
