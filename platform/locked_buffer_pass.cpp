// One mixing pass through a locked buffer: plan, render, copy into the device's pieces, move on.
#include "platform/locked_buffer_pass.h"

#include "platform/streaming_ring.h"

#include <cstring>

namespace quor {

void RunLockedBufferPass(TLockedBuffer& Buffer, TSoundSource Source, std::int16_t* Samples,
                         std::int32_t& WritePosition) {
  std::int32_t PlayCursor = 0;
  if (!Buffer.PlayCursor(PlayCursor)) return;
  const TMixingPass Pass = PlanMixingPass(WritePosition, PlayCursor % TStreamingRing::Bytes);
  if (Pass.Frames == 0) return;
  // Locked before rendering, so that a refusal loses no sound: the next pass renders it.
  TLockedBuffer::TPieces Pieces;
  if (!Buffer.Lock(WritePosition, Pass.Bytes, Pieces)) return;
  Source(Samples, Pass.Frames);
  // The device's pieces hold whole frames: the first from the start of the pass, the second after it.
  std::memcpy(Pieces.First, Samples, Pieces.FirstSize);
  if (Pieces.Second)
    std::memcpy(Pieces.Second, reinterpret_cast<const std::uint8_t*>(Samples) + Pieces.FirstSize, Pieces.SecondSize);
  Buffer.Unlock(Pieces);
  WritePosition = Pass.NextWritePosition;
}

} // namespace quor
