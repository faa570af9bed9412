// TStreamingRing: a looping 4,408-byte stream of 16-bit stereo frames with a play cursor, fed to the sound device.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace quor {

class TStreamingRing {
public:
  static constexpr std::int32_t Bytes = 4408;
  static constexpr std::int32_t Frames = Bytes / 4;  // 1,102, just under 50 ms

  // A region to fill: one piece, or two when it wraps past the end of the ring.
  struct TPiece {
    std::int32_t Offset = 0;  // bytes
    std::int32_t Size = 0;    // bytes
  };
  struct TRegion {
    TPiece First, Second;
  };

  // The byte offset up to which the device has played.
  std::int32_t PlayCursor() const { return Cursor.load(std::memory_order_acquire); }
  static TRegion Lock(std::int32_t Offset, std::int32_t Size);
  // Stores one stereo frame (left in the low half) at a byte offset that is a multiple of 4.
  void StoreFrame(std::int32_t Offset, std::int16_t Left, std::int16_t Right);

  // The device side: copies Size bytes from the play cursor on, then moves the cursor past them.
  void Play(std::uint8_t* Out, std::int32_t Size);

private:
  // Frames are single atomic cells, so the device reading a frame while the mixing thread
  // stores another is never a data race, even when the writer falls behind.
  std::array<std::atomic<std::uint32_t>, Frames> Data{};
  std::atomic<std::int32_t> Cursor{0};
};

// One pass of the mixing thread: what has been played since the last write, to be rendered and
// written back behind the play cursor.
struct TMixingPass {
  std::int32_t Bytes = 0;   // played since the last write, 0-4,407
  std::int32_t Frames = 0;  // to render; 0 when less than 88 bytes were played (nothing is written)
  std::int32_t NextWritePosition = 0;
};
TMixingPass PlanMixingPass(std::int32_t WritePosition, std::int32_t PlayCursor);

} // namespace quor
