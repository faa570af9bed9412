// The offline capture: frame counts in step with the virtual clock, and the WAV file it becomes.
#include "audio/sound_capture.h"
#include "audio/wav_file.h"
#include "tests/audio/synth_fixture.h"

#include <cmath>

namespace quor {
namespace {

using test::SynthTest;

TEST_F(SynthTest, TheCaptureKeepsInStepWithTheFrames) {
  // 0.007 s does not divide 22,050 frames: 154.35 sound frames per frame.
  TSoundCapture Capture(*Synth, 0.007);
  const std::int64_t Expected[] = {154, 308, 463, 617, 771, 926, 1080, 1234, 1389, 1543};
  for (std::int32_t Frame = 1; Frame <= 10; ++Frame) {
    Capture.CatchUp(Frame);
    EXPECT_EQ(Capture.FramesRendered(), Expected[Frame - 1]) << Frame;
  }
  // A long frame renders in calls of at most 1,102: the ticks still fall every 441 frames.
  TSoundCapture Long(*Synth, 0.1);
  Long.CatchUp(1);
  EXPECT_EQ(Long.FramesRendered(), 2205);
  TSoundCapture Big(*Synth, 1.0 / 3);
  Big.CatchUp(3);
  EXPECT_EQ(Big.FramesRendered(), 22050) << "computed in double: 3 x 22050 / 3";
}

TEST_F(SynthTest, CapturedSoundIsTheConvertedMix) {
  Play(test::PlainVoice(WaveSquare));
  TSoundCapture Capture(*Synth, 0.04);
  Capture.CatchUp(1);
  const std::vector<std::int16_t>& Samples = Capture.Samples();
  ASSERT_EQ(Samples.size(), 2u * 882);
  EXPECT_EQ(Samples[0], 0) << "silent until the first tick";
  EXPECT_EQ(std::abs(Samples[2 * 441]), 31 * (32768 * 256 * 45 / 64) / 64 / 256);
}

TEST(WavFile, HeaderAndLittleEndianSamples) {
  const std::vector<std::uint8_t> Bytes = EncodeWav({1, -2, 0x1234, -32768}, 22050);
  ASSERT_EQ(Bytes.size(), 44u + 8);
  const std::string Tags(Bytes.begin(), Bytes.begin() + 16);
  EXPECT_EQ(Tags.substr(0, 4), "RIFF");
  EXPECT_EQ(Tags.substr(8, 8), "WAVEfmt ");
  const auto U32 = [&](std::size_t At) { return Bytes[At] | Bytes[At + 1] << 8 | Bytes[At + 2] << 16 | Bytes[At + 3] << 24; };
  const auto U16 = [&](std::size_t At) { return Bytes[At] | Bytes[At + 1] << 8; };
  EXPECT_EQ(U32(4), 36u + 8);
  EXPECT_EQ(U16(20), 1) << "PCM";
  EXPECT_EQ(U16(22), 2);
  EXPECT_EQ(U32(24), 22050u);
  EXPECT_EQ(U32(28), 88200u);
  EXPECT_EQ(U16(32), 4);
  EXPECT_EQ(U16(34), 16);
  EXPECT_EQ(std::string(Bytes.begin() + 36, Bytes.begin() + 40), "data");
  EXPECT_EQ(U32(40), 8u);
  const std::uint8_t Data[8] = {0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12, 0x00, 0x80};
  EXPECT_TRUE(std::equal(Data, Data + 8, Bytes.begin() + 44));
}

} // namespace
} // namespace quor
