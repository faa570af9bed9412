// The mixing pass through a locked device buffer, against a stand-in that records what the device plays.
#include "platform/locked_buffer_pass.h"
#include "platform/streaming_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace quor {
namespace {

// The source's stream: frame N is (N, ~N), so that a missing, repeated or misplaced frame shows.
std::int32_t NextFrame = 0;
std::int32_t RenderedFrames = 0;
void CountingSource(std::int16_t* Samples, std::int32_t Frames) {
  for (std::int32_t I = 0; I < Frames; ++I, ++NextFrame) {
    Samples[2 * I] = static_cast<std::int16_t>(NextFrame);
    Samples[2 * I + 1] = static_cast<std::int16_t>(~NextFrame);
  }
  RenderedFrames += Frames;
}

// A looping device buffer that locks as DirectSound does and records the bytes its cursor passes.
class TRecordingBuffer final : public TLockedBuffer {
public:
  bool Answers = true, Grants = true;
  std::vector<std::uint8_t> Heard;

  void Play(std::int32_t Bytes) {
    for (std::int32_t I = 0; I < Bytes; ++I, Cursor = (Cursor + 1) % TStreamingRing::Bytes) Heard.push_back(Data[Cursor]);
  }
  bool PlayCursor(std::int32_t& Offset) override {
    Offset = Cursor;
    return Answers;
  }
  bool Lock(std::int32_t Offset, std::int32_t Size, TPieces& Pieces) override {
    if (!Grants) return false;
    const std::int32_t First = std::min(Size, TStreamingRing::Bytes - Offset);
    Pieces = {Data.data() + Offset, std::uint32_t(First), First < Size ? Data.data() : nullptr, std::uint32_t(Size - First)};
    return true;
  }
  void Unlock(const TPieces&) override {}

private:
  std::array<std::uint8_t, TStreamingRing::Bytes> Data{};
  std::int32_t Cursor = 0;
};

// The stream heard from Offset on as frames; the ring plays each frame one turn after it was written.
std::vector<std::int32_t> HeardFrames(const std::vector<std::uint8_t>& Heard, std::size_t Offset) {
  std::vector<std::int32_t> Frames;
  for (std::size_t I = Offset; I + 4 <= Heard.size(); I += 4) {
    const auto Left = static_cast<std::int16_t>(Heard[I] | Heard[I + 1] << 8);
    const auto Right = static_cast<std::int16_t>(Heard[I + 2] | Heard[I + 3] << 8);
    EXPECT_EQ(Right, static_cast<std::int16_t>(~Left)) << "frame " << Frames.size();
    Frames.push_back(Left);
  }
  return Frames;
}

TEST(LockedBufferPass, TheDevicePlaysTheSourcesStreamWholeAndInOrderOneRingLate) {
  NextFrame = RenderedFrames = 0;
  TRecordingBuffer Buffer;
  std::array<std::int16_t, 2 * TStreamingRing::Frames> Samples{};
  std::int32_t WritePosition = 0;
  // Steps the device plays between passes: short ones that add up, wraps, nearly a whole ring.
  const std::int32_t Steps[] = {400, 40, 40, 40, 1000, 4000, 4404, 8, 300, 2000, 2200, 4, 4400, 1200, 3000, 880};
  for (const std::int32_t Step : Steps) {
    Buffer.Play(Step);
    RunLockedBufferPass(Buffer, &CountingSource, Samples.data(), WritePosition);
  }
  ASSERT_GT(Buffer.Heard.size(), 3u * TStreamingRing::Bytes);
  EXPECT_TRUE(std::all_of(Buffer.Heard.begin(), Buffer.Heard.begin() + TStreamingRing::Bytes,
                          [](std::uint8_t Byte) { return Byte == 0; }))
      << "the first turn is the silence the buffer started with";
  const std::vector<std::int32_t> Frames = HeardFrames(Buffer.Heard, TStreamingRing::Bytes);
  for (std::size_t I = 0; I < Frames.size(); ++I) ASSERT_EQ(Frames[I], static_cast<std::int16_t>(I)) << "frame " << I;
  EXPECT_LE(Frames.size(), std::size_t(RenderedFrames));
}

// A device that does not answer or refuses the lock gets nothing and the source loses nothing:
// the next pass writes on from where the last one stopped.
TEST(LockedBufferPass, AFailingDeviceSkipsThePassWithoutLosingSound) {
  const struct {
    bool Answers, Grants;
  } Failures[] = {{false, true}, {true, false}};
  for (const auto& Failure : Failures) {
    SCOPED_TRACE(Failure.Answers ? "refuses the lock" : "does not answer");
    NextFrame = RenderedFrames = 0;
    TRecordingBuffer Buffer;
    std::array<std::int16_t, 2 * TStreamingRing::Frames> Samples{};
    std::int32_t WritePosition = 0;
    Buffer.Play(1000);
    RunLockedBufferPass(Buffer, &CountingSource, Samples.data(), WritePosition);
    Buffer.Play(1000);
    Buffer.Answers = Failure.Answers;
    Buffer.Grants = Failure.Grants;
    RunLockedBufferPass(Buffer, &CountingSource, Samples.data(), WritePosition);
    EXPECT_EQ(WritePosition, 1000);
    EXPECT_EQ(RenderedFrames, 250);
    Buffer.Answers = Buffer.Grants = true;
    RunLockedBufferPass(Buffer, &CountingSource, Samples.data(), WritePosition);
    EXPECT_EQ(WritePosition, 2000);
    Buffer.Play(TStreamingRing::Bytes);
    const std::vector<std::int32_t> Frames = HeardFrames(Buffer.Heard, TStreamingRing::Bytes);
    ASSERT_EQ(Frames.size(), 500u);
    for (std::size_t I = 0; I < 500; ++I) ASSERT_EQ(Frames[I], static_cast<std::int16_t>(I)) << "frame " << I;
  }
}

} // namespace
} // namespace quor
