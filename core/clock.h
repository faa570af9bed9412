// TClock: the application's frame clock; Time and DeltaTime in seconds.
#pragma once

#include <cstdint>

namespace quor {

class TClock {
public:
  // Longest step one frame may take, however long the frame really took.
  static constexpr float MaxDeltaTime = 0.1f;

  // Reads GetSeconds (or, with a fixed step, the next virtual frame time) and advances.
  void Update();
  // Time = Now; DeltaTime = Elapsed, cut to MaxDeltaTime unless it is at most that (a NaN is
  // cut too, a negative step is kept); LastTime = Now.
  void Advance(float Now, float Elapsed);
  // From now on frame i (counted from 1) has Time i x Step and Elapsed Step: a virtual clock
  // that makes headless runs repeat exactly.
  void UseFixedStep(float Step);

  float Time = 0;       // seconds since program start, at the start of the current frame
  float DeltaTime = 0;  // since the previous frame, at most MaxDeltaTime
  float LastTime = 0;   // the previous frame's Time

private:
  float FixedStep = 0;
  std::int64_t FixedFrames = 0;
};

// The running application's clock, or none before an application exists.
TClock* GetClock();
void SetClock(TClock* Clock);

} // namespace quor
