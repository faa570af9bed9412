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

// A voice's work over a block comes in three steps, so that the filters of several voices can run
// side by side: their recurrences are long chains of dependent multiplications, and one voice alone
// leaves the processor waiting on each.
//
// Renders Frames mono frames of the voice's oscillators into Values; the phases move on.
void RenderOscillators(TVoice& Voice, std::int32_t* Values, std::int32_t Frames);
// Passes each voice's Values through its filter (voices with the filter on only; the filter
// memories move on), then adds them panned into the voice's mix. Values[K] and Mixes[K] belong to
// Voices[K]; voices may share a mix.
void FilterAndPan(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes, std::int32_t Count,
                  std::int32_t Frames);

// FilterAndPan as processors without AVX2 run it, four voices to a vector instead of eight; the
// samples are the same.
void FilterAndPanInFours(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes,
                         std::int32_t Count, std::int32_t Frames);

// Both steps for one voice, adding into Mix; Scratch holds Frames values.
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

// Adds Frames frames of Mix, times Factor / 64, to Buffer: a channel's share of the output.
void AddScaled(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor, std::int32_t Frames);

// RunDelay and AddScaled as processors without AVX2 run them; the samples are the same.
void RunDelayWithoutAvx2(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames);
void AddScaledWithoutAvx2(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor, std::int32_t Frames);

} // namespace quor
