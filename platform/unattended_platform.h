// The backend of unattended runs (quor render, tests, the Windows player's test mode): windows nobody
// sees, and a hook that every present calls first, while the back buffer holds the finished frame.
#pragma once

#include "platform/platform.h"

#include <functional>

namespace quor {

// Defined, like DefaultPlatform(), by the backend folders the build compiles.
TPlatform& UnattendedPlatform();
// Called just before every present of the unattended backend from now on; an empty hook removes it.
void SetBeforeUnattendedPresent(std::function<void()> Hook);

} // namespace quor
