// Test helper: the samples of a sound capture (quor render --audio) and their loudness over time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::test {

// The interleaved stereo samples after the 44-byte header of a capture's bytes; none when the
// bytes are shorter than the header.
std::vector<std::int16_t> CaptureSamples(const std::string& WavBytes);

// The loudest of Samples (interleaved stereo at the synthesizer's sample rate) between the two times, in seconds.
int CapturePeak(const std::vector<std::int16_t>& Samples, double From, double To);

} // namespace quor::test
