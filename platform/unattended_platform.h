// The backend of unattended runs (quor render, tests, the Windows player's test mode): windows nobody
// sees, and a hook that every present calls first, while the back buffer holds the finished frame.
#pragma once

#include "platform/platform.h"

#include <functional>
#include <utility>

namespace quor {

// Defined, like DefaultPlatform(), by the backend folders the build compiles.
TPlatform& UnattendedPlatform();
// Called just before every present of the unattended backend from now on; an empty hook removes it.
void SetBeforeUnattendedPresent(std::function<void()> Hook);

// Sets the unattended backend's before-present hook for a scope, however it ends.
class TBeforeUnattendedPresentScope {
public:
  explicit TBeforeUnattendedPresentScope(std::function<void()> Hook) { SetBeforeUnattendedPresent(std::move(Hook)); }
  ~TBeforeUnattendedPresentScope() { SetBeforeUnattendedPresent(nullptr); }
  TBeforeUnattendedPresentScope(const TBeforeUnattendedPresentScope&) = delete;
  TBeforeUnattendedPresentScope& operator=(const TBeforeUnattendedPresentScope&) = delete;
};

} // namespace quor
