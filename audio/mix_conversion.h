// Turning the synthesizer's 32-bit mix values (1/256 of a sample) into 16-bit samples.
#pragma once

#include "audio/voice_render.h"

#include <cstdint>

namespace quor {

// v / 256 truncated towards zero, then clamped to the 16-bit range.
inline std::int16_t MixValueToSample(std::int32_t V) {
  const std::int32_t Sample = V / 256;
  if (Sample > 32767) return 32767;
  if (Sample < -32768) return -32768;
  return static_cast<std::int16_t>(Sample);
}

// Frames stereo frames into 2 x Frames interleaved samples, left before right.
inline void ConvertMix(const TMixFrame* Mix, std::int32_t Frames, std::int16_t* Samples) {
  for (std::int32_t I = 0; I < Frames; ++I) {
    Samples[2 * I] = MixValueToSample(Mix[I].Left);
    Samples[2 * I + 1] = MixValueToSample(Mix[I].Right);
  }
}

} // namespace quor
