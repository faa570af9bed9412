// The synthesizer's mix, converted for the sound device.
#include "audio/device_sound_source.h"

#include "audio/mix_conversion.h"
#include "audio/synth_control.h"
#include "audio/synthesizer.h"
#include "platform/platform.h"
#include "platform/streaming_ring.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace quor {

static_assert(MostFramesPerMix == TStreamingRing::Frames, "a pass renders at most the whole ring");
static_assert(SampleRate == SoundDeviceRate, "the synthesizer runs at the device's rate");

void RenderForSoundDevice(std::int16_t* Samples, std::int32_t Frames) {
  // Only the mixing thread renders for the device: its buffer is made once, before any pass.
  static std::array<TMixFrame, MostFramesPerMix> Mix{};
  Frames = std::clamp(Frames, 0, MostFramesPerMix);
  std::fill_n(Mix.begin(), Frames, TMixFrame{});
  TSynthesizer& Synth = Synthesizer();
  {
    const std::lock_guard Guard(Synth.SoundLock);
    Synth.RenderAudio(Mix.data(), Frames);
  }
  for (std::int32_t Frame = 0; Frame < Frames; ++Frame) {
    Samples[2 * Frame] = MixValueToSample(Mix[Frame].Left);
    Samples[2 * Frame + 1] = MixValueToSample(Mix[Frame].Right);
  }
}

} // namespace quor
