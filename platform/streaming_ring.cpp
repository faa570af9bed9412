// The streaming ring's regions, the device's reading and the arithmetic of a mixing pass.
#include "platform/streaming_ring.h"

#include <algorithm>
#include <cstring>

namespace quor {
namespace {
constexpr std::int32_t MinimumFrames = 22;  // 88 bytes, 1 ms

// Each half goes through uint16_t first, because a negative sample would otherwise sign-extend:
// Left = -1 must give 0x0000FFFF, not ones across the right channel too.
std::uint32_t PackFrame(std::int16_t Left, std::int16_t Right) {
  return static_cast<std::uint16_t>(Left) | std::uint32_t(static_cast<std::uint16_t>(Right)) << 16;
}
} // namespace

TStreamingRing::TRegion TStreamingRing::Lock(std::int32_t Offset, std::int32_t Size) {
  // Lock(4400, 20) has 8 bytes left before the end, so it gives {4400, 8} and {0, 12}. Without a
  // wrap the second piece has size 0.
  const std::int32_t First = std::min(Size, Bytes - Offset);
  return {{Offset, First}, {0, Size - First}};
}

void TStreamingRing::StoreFrame(std::int32_t Offset, std::int16_t Left, std::int16_t Right) {
  Data[Offset / 4].store(PackFrame(Left, Right), std::memory_order_relaxed);
}

void TStreamingRing::Play(std::uint8_t* Out, std::int32_t Size) {
  // Only Play stores the cursor, so its own read needs no ordering; the release store at the end
  // pairs with the acquire in PlayCursor.
  std::int32_t Position = Cursor.load(std::memory_order_relaxed);
  for (std::int32_t Done = 0; Done + 4 <= Size; Done += 4) {
    // Little-endian samples, left before right.
    const std::uint32_t Frame = Data[Position / 4].load(std::memory_order_relaxed);
    const std::uint8_t Bytes4[4] = {std::uint8_t(Frame), std::uint8_t(Frame >> 8), std::uint8_t(Frame >> 16),
                                    std::uint8_t(Frame >> 24)};
    std::memcpy(Out + Done, Bytes4, 4);
    Position = (Position + 4) % Bytes;
  }
  Cursor.store(Position, std::memory_order_release);
}

TMixingPass PlanMixingPass(std::int32_t WritePosition, std::int32_t PlayCursor) {
  TMixingPass Pass;
  // With the write position at 4000 and the cursor at 400, 408 + 400 = 808 bytes were played: 202
  // frames, and the next write position is 4808 % 4408 = 400. Equal positions count as nothing
  // played.
  Pass.Bytes = PlayCursor >= WritePosition ? PlayCursor - WritePosition
                                           : TStreamingRing::Bytes - WritePosition + PlayCursor;
  Pass.NextWritePosition = WritePosition;
  const std::int32_t Frames = Pass.Bytes / 4;
  // The write position stays put on a skipped pass, so the few bytes played are counted again in
  // the next one.
  if (Frames < MinimumFrames) return Pass;
  Pass.Frames = std::min(Frames, TStreamingRing::Frames);
  Pass.NextWritePosition = (WritePosition + Pass.Bytes) % TStreamingRing::Bytes;
  return Pass;
}

} // namespace quor
