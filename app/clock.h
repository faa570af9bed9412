// TClock: the application's frame clock; Time and DeltaTime in seconds.
#pragma once

namespace quor {

class TClock {
public:
  float Time = 0;       // seconds since program start (or, headless, the virtual clock)
  float DeltaTime = 0;  // since the previous frame, at most 0.1 s
};

// The running application's clock, or none before an application exists.
TClock* GetClock();
void SetClock(TClock* Clock);

} // namespace quor
