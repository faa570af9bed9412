// Writing 16-bit stereo PCM sound as a WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// The most sound frames a WAV file's 32-bit sizes hold: about 13.5 hours at 22,050 Hz.
constexpr std::int64_t MostWavSoundFrames = (0xFFFFFFFFll - 44) / 4;

// The WAV file's bytes: a RIFF header (PCM, 2 channels, SampleRate frames per second, 16 bits)
// and Samples, interleaved left before right, little-endian.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& Samples, std::int32_t SampleRate);
// Writes it to Path without ever destroying what was there when it fails; a failure is fatal.
void WriteWavFile(const std::string& Path, const std::vector<std::int16_t>& Samples, std::int32_t SampleRate);

} // namespace quor
