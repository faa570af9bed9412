// Sound output: the mixing pass arithmetic, the 16-bit conversion, and the real thread on SDL's audio drivers.
#include "audio/device_sound_source.h"
#include "audio/mix_conversion.h"
#include "audio/synthesizer.h"
#include "platform/platform.h"
#include "platform/streaming_ring.h"
#include "tests/audio/off_thread_allocations.h"
#include "tests/support/child_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace quor {
namespace {

TEST(MixingPass, RendersWhatWasPlayedSinceTheLastWrite) {
  const struct {
    std::int32_t WritePosition, PlayCursor;
    std::int32_t Bytes, Frames, Next, FirstPiece, SecondPiece;
  } Cases[] = {
      {1000, 1084, 84, 0, 1000, 0, 0},    // under 88 bytes: nothing rendered, the position stays
      {1000, 1088, 88, 22, 1088, 88, 0},  // 1 ms: the smallest pass
      {4000, 400, 808, 202, 400, 408, 400},
      {400, 400, 0, 0, 400, 0, 0},
      {0, 4404, 4404, 1101, 4404, 4404, 0},
  };
  for (const auto& Case : Cases) {
    const TMixingPass Pass = PlanMixingPass(Case.WritePosition, Case.PlayCursor);
    EXPECT_EQ(Pass.Bytes, Case.Bytes) << Case.WritePosition << " " << Case.PlayCursor;
    EXPECT_EQ(Pass.Frames, Case.Frames) << Case.WritePosition << " " << Case.PlayCursor;
    EXPECT_EQ(Pass.NextWritePosition, Case.Next) << Case.WritePosition << " " << Case.PlayCursor;
    if (Pass.Frames == 0) continue;
    const TStreamingRing::TRegion Region = TStreamingRing::Lock(Case.WritePosition, Pass.Bytes);
    EXPECT_EQ(Region.First.Offset, Case.WritePosition);
    EXPECT_EQ(Region.First.Size, Case.FirstPiece);
    EXPECT_EQ(Region.Second.Offset, 0);
    EXPECT_EQ(Region.Second.Size, Case.SecondPiece);
  }
}

TEST(MixingPass, ConversionTruncatesThenClamps) {
  const std::pair<std::int32_t, std::int16_t> Cases[] = {
      {8388352, 32767}, {8388608, 32767}, {2147483647, 32767}, {-8388608, -32768}, {-8388864, -32768},
      {INT32_MIN, -32768}, {255, 0}, {-255, 0}, {-256, -1}, {256, 1}, {-257, -1}, {0, 0},
  };
  for (const auto& [Value, Sample] : Cases) EXPECT_EQ(MixValueToSample(Value), Sample) << Value;
}

TEST(MixingPass, TheRingPlaysLittleEndianFramesFromItsCursorAndWraps) {
  TStreamingRing Ring;
  Ring.StoreFrame(4404, -2, 0x1234);
  Ring.StoreFrame(0, 1, -32768);
  std::vector<std::uint8_t> Out(4404);
  Ring.Play(Out.data(), 4404);
  EXPECT_EQ(Ring.PlayCursor(), 4404);
  std::uint8_t Wrapped[8];
  Ring.Play(Wrapped, 8);
  EXPECT_EQ(Ring.PlayCursor(), 4);
  const std::uint8_t Expected[8] = {0xFE, 0xFF, 0x34, 0x12, 0x01, 0x00, 0x00, 0x80};
  EXPECT_TRUE(std::equal(std::begin(Wrapped), std::end(Wrapped), Expected));
}

// Loud 16-bit samples in the raw stream the disk driver has written so far.
std::int32_t LoudSamples(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  const std::vector<char> Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  std::int32_t Loud = 0;
  for (std::size_t I = 0; I + 1 < Bytes.size(); I += 2) {
    const auto Sample = static_cast<std::int16_t>(std::uint8_t(Bytes[I]) | std::uint8_t(Bytes[I + 1]) << 8);
    Loud += std::abs(Sample) > 10000;
  }
  return Loud;
}

// The real device and thread: SDL's disk driver plays into a file, so what the mixing thread
// wrote can be read back. A busy machine may delay the threads: the test waits up to 20 s.
TEST(SoundOutput, TheMixingThreadStreamsTheSynthesizerToTheDevice) {
  const test::TTemporaryDirectory Directory;
  const std::string Stream = Directory.File("stream.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", Stream.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "5", 1);
  EXPECT_EQ(Platform().StartSoundOutput(&RenderForSoundDevice), "");
  EXPECT_TRUE(Platform().SoundOutputRunning());
  TVoice Note;
  Note.Volume = 1;
  Note.Pan = 0.5f;
  Note.Length = 0.2f;
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::int32_t Loud = 0;
  while (Loud < 2000 && std::chrono::steady_clock::now() < Deadline) {
    Synthesizer().EmitNote(Note, 0, 69, 0);
    Synthesizer().StartPendingNotes();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Loud = LoudSamples(Stream);
  }
  Platform().StopSoundOutput();
  EXPECT_FALSE(Platform().SoundOutputRunning());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_GE(Loud, 2000) << "the notes were heard";
}

// The synthesizer exists from start-up, so the mixing thread's passes allocate nothing, the first
// included. Run first in its process (as ctest runs each test), nothing else has used it yet.
TEST(SoundOutput, TheMixingThreadAllocatesNothing) {
  if (!test::CanCountAllocations()) GTEST_SKIP() << "the sanitizer's runtime owns operator new";
  test::StartCountingOffThreadAllocations();
  ASSERT_EQ(Platform().StartSoundOutput(&RenderForSoundDevice), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Platform().StopSoundOutput();
  EXPECT_EQ(test::StopCountingOffThreadAllocations(), 0);
}

// No audio driver, and a driver whose device cannot be opened (the disk driver's file cannot be
// made): nothing starts, and the reason comes back in the words of the step that failed.
TEST(SoundOutput, WithoutASoundDeviceNothingStartsAndTheReasonComesBack) {
  const struct {
    const char* Driver;
    const char* Reason;
  } Cases[] = {{"no-such-driver", "coult not load dsound.dll: "}, {"disk", "dsound failed: "}};
  setenv("SDL_DISKAUDIOFILE", "/nonexistent/quor/stream.raw", 1);
  for (const auto& Case : Cases) {
    setenv("SDL_AUDIODRIVER", Case.Driver, 1);
    EXPECT_THAT(Platform().StartSoundOutput(&RenderForSoundDevice), ::testing::StartsWith(Case.Reason)) << Case.Driver;
    EXPECT_FALSE(Platform().SoundOutputRunning());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
} // namespace quor
