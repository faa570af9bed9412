// TLockedBuffer and RunLockedBufferPass: a mixing pass into a sound device's own looping buffer, written through locked pieces of it.
#pragma once

#include "platform/platform.h"

#include <cstdint>

namespace quor {

// A device's looping buffer of TStreamingRing::Bytes that is written through pointers it hands
// out for a while (DirectSound's streaming buffer).
class TLockedBuffer {
public:
  // A locked region: one piece, or two when it wraps past the end of the buffer.
  struct TPieces {
    void* First = nullptr;
    std::uint32_t FirstSize = 0;  // bytes
    void* Second = nullptr;       // none when the region does not wrap
    std::uint32_t SecondSize = 0;
  };

  // The byte offset up to which the device has played; false when it does not answer.
  [[nodiscard]] virtual bool PlayCursor(std::int32_t& Offset) = 0;
  // Size bytes from Offset on; false when the device refuses.
  [[nodiscard]] virtual bool Lock(std::int32_t Offset, std::int32_t Size, TPieces& Pieces) = 0;
  virtual void Unlock(const TPieces& Pieces) = 0;

protected:
  ~TLockedBuffer() = default;
};

// Renders from Source into Samples (room for the whole ring) what the device has played since
// WritePosition, writes it there and moves WritePosition past it. A device that does not answer
// or refuses the lock gets nothing, and nothing is rendered: the next pass tries again.
void RunLockedBufferPass(TLockedBuffer& Buffer, TSoundSource Source, std::int16_t* Samples,
                         std::int32_t& WritePosition);

} // namespace quor
