// The synthesizer's per-frame work: a voice's oscillators, filter and pan, and a channel's delay line.
#pragma once

#include "audio/synth_voice.h"

#include <cstdint>

namespace quor {

// A stereo frame of the mix buffers, in 1/256 of a 16-bit sample.
struct TMixFrame {
  std::int32_t Left = 0;
  std::int32_t Right = 0;
};

// Renders Frames frames of the voice (oscillators, filter), using Scratch for Frames mono values,
// and adds them panned into Mix. The voice's phases and filter memory move on.
void RenderVoice(TVoice& Voice, std::int32_t* Scratch, TMixFrame* Mix, std::int32_t Frames);

// The echo of a channel: a ring of DelayFrames stereo frames fed back at one quarter.
struct TDelayLine {
  static constexpr std::int32_t DelayFrames = 44100;
  TMixFrame* Buffer = nullptr;
  std::int32_t Write = 0;  // frame index written next
  std::int32_t Read = 0;   // frame index read next
};

// Adds the echo to Frames frames of Mix and feeds the result back into the line.
void RunDelay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames);

} // namespace quor
