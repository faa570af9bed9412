// Reading the samples of a sound capture and measuring them.
#include "tests/support/sound_capture.h"

#include "audio/synth_control.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quor::test {

// Turns the bytes of a capture into 16-bit samples and finds the loudest one, of either channel,
// in a span of time.
std::vector<std::int16_t> CaptureSamples(const std::string& WavBytes) {
  if (WavBytes.size() < 44) return {};
  // An odd last byte is dropped: 49 bytes give (49 - 44) / 2 = 2 samples.
  std::vector<std::int16_t> Samples((WavBytes.size() - 44) / 2);
  std::memcpy(Samples.data(), WavBytes.data() + 44, Samples.size() * 2);
  return Samples;
}

int CapturePeak(const std::vector<std::int16_t>& Samples, double From, double To) {
  int Most = 0;
  // The cast comes before the doubling, so the span starts at the first channel of a stereo pair.
  for (std::size_t I = std::size_t(From * SampleRate) * 2; I < std::size_t(To * SampleRate) * 2 && I < Samples.size(); ++I)
    Most = std::max(Most, std::abs(int(Samples[I])));
  return Most;
}

} // namespace quor::test
