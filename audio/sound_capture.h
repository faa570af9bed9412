// TSoundCapture: the synthesizer rendered offline, in step with a run's virtual clock.
#pragma once

#include "audio/synthesizer.h"

#include <cstdint>
#include <vector>

namespace quor {

class TSoundCapture {
public:
  // Frames of Step seconds, Step exactly as given (not rounded to a float).
  TSoundCapture(TSynthesizer& Synth, double Step) : Synth(Synth), Step(Step) {}

  // After frame Frame (counted from 1) has run its update and render passes: renders until
  // FramesDueAfter(Frame, Step) audio frames exist, in calls of at most 1,102 frames, each into
  // a zeroed mix buffer, converted as the sound device's are.
  void CatchUp(std::int32_t Frame);
  // floor(Frame x 22,050 x Step): the audio frames that exist once frame Frame has run.
  static std::int64_t FramesDueAfter(std::int32_t Frame, double Step);

  // 16-bit samples, left before right.
  const std::vector<std::int16_t>& Samples() const { return Captured; }
  std::int64_t FramesRendered() const { return static_cast<std::int64_t>(Captured.size() / 2); }

private:
  TSynthesizer& Synth;
  double Step;
  std::vector<std::int16_t> Captured;
  std::vector<TMixFrame> Mix = std::vector<TMixFrame>(MostFramesPerMix);
};

} // namespace quor
