// Little-endian 16- and 32-bit numbers in byte buffers: the project data's and the WAV file's byte order.
#pragma once

#include <cstdint>
#include <vector>

namespace quor {

inline std::uint16_t DecodeLE16(const std::uint8_t* Bytes) {
  return static_cast<std::uint16_t>(Bytes[0] | Bytes[1] << 8);
}

inline std::uint32_t DecodeLE32(const std::uint8_t* Bytes) {
  return static_cast<std::uint32_t>(Bytes[0]) | static_cast<std::uint32_t>(Bytes[1]) << 8 |
         static_cast<std::uint32_t>(Bytes[2]) << 16 | static_cast<std::uint32_t>(Bytes[3]) << 24;
}

inline void AppendLE32(std::vector<std::uint8_t>& Out, std::uint32_t Value) {
  for (int Shift = 0; Shift < 32; Shift += 8) Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}

inline void AppendLE16(std::vector<std::uint8_t>& Out, std::uint16_t Value) {
  Out.push_back(static_cast<std::uint8_t>(Value));
  Out.push_back(static_cast<std::uint8_t>(Value >> 8));
}

} // namespace quor
