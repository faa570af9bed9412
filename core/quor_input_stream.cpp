// Bounded reading of project data: every read past the end is a clear fatal error.
#include "core/quor_input_stream.h"

#include "core/project_format.h"
#include "platform/fatal_error.h"

#include <bit>
#include <cstring>

namespace quor {

// Reads little-endian values and single bits from a block of memory it does not own, all through
// Read, which refuses to pass the end. Bits and whole bytes share one position, so bytes read
// between two ReadBit calls would shift where the next bit byte is taken from.
TQuorInputStream::TQuorInputStream(const std::uint8_t* Memory, std::size_t Size, std::string Name)
    : Bytes(Memory), StreamSize(Size), Name(std::move(Name)) {}

void TQuorInputStream::Read(void* Buffer, std::size_t Count) {
  // Subtracting cannot wrap because ReadPosition never exceeds StreamSize, whereas adding Count to
  // it could overflow.
  if (Count > StreamSize - ReadPosition)
    ShowFatalError(Name + " ends early: " + std::to_string(Count) + " bytes wanted at " + std::to_string(ReadPosition) +
                   " of " + std::to_string(StreamSize));
  if (Count > 0) std::memcpy(Buffer, Bytes + ReadPosition, Count);
  ReadPosition += Count;
}

std::uint8_t TQuorInputStream::ReadByte() {
  std::uint8_t Value = 0;
  Read(&Value, 1);
  return Value;
}

std::int32_t TQuorInputStream::ReadInt32() {
  std::uint8_t Raw[4];
  Read(Raw, sizeof(Raw));
  return static_cast<std::int32_t>(DecodeLE32(Raw));
}

float TQuorInputStream::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32())); }

void TQuorInputStream::SetPosition(std::size_t NewPosition) {
  if (NewPosition > StreamSize) ShowFatalError(Name + " ends early: position " + std::to_string(NewPosition));
  ReadPosition = NewPosition;
}

void TQuorInputStream::BitsBegin() {
  if (BitReading) ShowFatalError("TQuorInputStream: BitsBegin twice");
  BitReading = true;
  // Starting at 7 makes the first ReadBit step to 8 and fetch a byte, so an empty run of bits
  // consumes nothing and nine bits take two bytes.
  BitNo = 7;
}

bool TQuorInputStream::ReadBit() {
  if (!BitReading) ShowFatalError("TQuorInputStream: ReadBit outside BitsBegin and BitsEnd");
  if (++BitNo == 8) {
    BitNo = 0;
    BitByte = ReadByte();
  }
  return (BitByte >> BitNo) & 1;
}

void TQuorInputStream::BitsEnd() {
  if (!BitReading) ShowFatalError("TQuorInputStream: BitsEnd without BitsBegin");
  BitReading = false;
}

} // namespace quor
