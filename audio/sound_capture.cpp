// Rendering a run's sound frame by frame.
#include "audio/sound_capture.h"

#include "audio/mix_conversion.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quor {

std::int64_t TSoundCapture::FramesDueAfter(std::int32_t Frame, double Step) {
  const double Due = std::floor(double(Frame) * double(SampleRate) * Step);
  // Saturated, so that a step far too long for any sound still gives a count.
  return Due < 0x1p62 ? static_cast<std::int64_t>(Due) : std::int64_t{1} << 62;
}

void TSoundCapture::CatchUp(std::int32_t Frame) {
  const std::int64_t Due = FramesDueAfter(Frame, Step);
  while (FramesRendered() < Due) {
    const auto Frames = static_cast<std::int32_t>(std::min<std::int64_t>(Due - FramesRendered(), MostFramesPerMix));
    std::fill_n(Mix.begin(), Frames, TMixFrame{});
    {
      const std::lock_guard Guard(Synth.SoundLock);
      Synth.RenderAudio(Mix.data(), Frames);
    }
    const std::size_t At = Captured.size();
    Captured.resize(At + 2 * static_cast<std::size_t>(Frames));
    ConvertMix(Mix.data(), Frames, Captured.data() + At);
  }
}

} // namespace quor
