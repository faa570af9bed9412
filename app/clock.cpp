// The one frame clock of the running application.
#include "app/clock.h"

namespace quor {
namespace {
TClock* CurrentClock = nullptr;
}

TClock* GetClock() { return CurrentClock; }
void SetClock(TClock* Clock) { CurrentClock = Clock; }

} // namespace quor
