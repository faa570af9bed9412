// TQuorInputStream: bounded reads and presence bits over a block of project data in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quor {

class TQuorInputStream {
public:
  // Reads existing memory without owning it. Name says which data a failed read was in.
  TQuorInputStream(const std::uint8_t* Memory, std::size_t Size, std::string Name = "Project data");

  // Copies Count bytes from Position and advances; reading past the end is fatal.
  void Read(void* Buffer, std::size_t Count);
  std::uint8_t ReadByte();
  std::int32_t ReadInt32();
  float ReadFloat();

  // Presence bits, least significant first; BitsEnd skips the rest of the current byte.
  void BitsBegin();
  bool ReadBit();
  void BitsEnd();

  std::size_t Size() const { return StreamSize; }
  std::size_t Position() const { return ReadPosition; }
  void SetPosition(std::size_t NewPosition);
  const std::uint8_t* Memory() const { return Bytes; }

private:
  const std::uint8_t* Bytes;
  std::size_t StreamSize;
  std::size_t ReadPosition = 0;
  std::string Name;
  bool BitReading = false;
  int BitNo = 7;
  std::uint8_t BitByte = 0;
};

} // namespace quor
