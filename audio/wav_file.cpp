// The RIFF WAVE layout of 16-bit stereo PCM.
#include "audio/wav_file.h"

#include "core/little_endian.h"
#include "platform/fatal_error.h"
#include "platform/output_file.h"

namespace quor {
namespace {

// Builds a complete WAV file in memory and hands it to the file writer in one call. The byte
// vector grows strictly in file order, header first and then samples, so both size fields are
// worked out from the sample count before any sample is appended.
constexpr std::uint32_t HeaderBytes = 44;

// The array holds four letters and a terminating zero; copying four keeps the zero out of the
// file.
void PutTag(std::vector<std::uint8_t>& Bytes, const char (&Tag)[5]) { Bytes.insert(Bytes.end(), Tag, Tag + 4); }

} // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& Samples, std::int32_t SampleRate) {
  constexpr std::uint16_t Channels = 2, BitsPerSample = 16, BlockAlign = Channels * BitsPerSample / 8;
  // Must precede the narrowing below: within this limit DataBytes and the header sum both fit 32
  // bits.
  if (Samples.size() > 2 * static_cast<std::size_t>(MostWavSoundFrames)) ShowFatalError("The sound is too long for a WAV file");
  const auto DataBytes = static_cast<std::uint32_t>(Samples.size() * 2);
  std::vector<std::uint8_t> Bytes;
  Bytes.reserve(HeaderBytes + DataBytes);
  PutTag(Bytes, "RIFF");
  // This size leaves out the tag and itself, 8 bytes: one stereo frame has 4 data bytes, giving 40
  // in a 48-byte file.
  AppendLE32(Bytes, HeaderBytes - 8 + DataBytes);
  PutTag(Bytes, "WAVE");
  PutTag(Bytes, "fmt ");
  AppendLE32(Bytes, 16);
  AppendLE16(Bytes, 1);  // PCM
  AppendLE16(Bytes, Channels);
  AppendLE32(Bytes, static_cast<std::uint32_t>(SampleRate));
  AppendLE32(Bytes, static_cast<std::uint32_t>(SampleRate) * BlockAlign);
  AppendLE16(Bytes, BlockAlign);
  AppendLE16(Bytes, BitsPerSample);
  PutTag(Bytes, "data");
  AppendLE32(Bytes, DataBytes);
  for (const std::int16_t Sample : Samples) AppendLE16(Bytes, static_cast<std::uint16_t>(Sample));
  return Bytes;
}

void WriteWavFile(const std::string& Path, const std::vector<std::int16_t>& Samples, std::int32_t SampleRate) {
  WriteOutputFile(Path, EncodeWav(Samples, SampleRate), false);
}

} // namespace quor
