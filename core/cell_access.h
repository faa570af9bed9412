// Reading and storing the 32 bits of one property cell by the property's cell width, never touching
// anything beside the property's own storage.
#pragma once

#include "core/property_types.h"

#include <cstdint>
#include <cstring>

namespace quor {

inline std::uint32_t ReadCellBits(const void* Address, TCellWidth Width) {
  switch (Width) {
  case TCellWidth::Word: {
    std::uint32_t Bits;
    std::memcpy(&Bits, Address, sizeof Bits);
    return Bits;
  }
  case TCellWidth::Byte: return *static_cast<const std::uint8_t*>(Address);
  case TCellWidth::None: break;
  }
  return 0;
}

// A byte cell takes the byte that a 32-bit little-endian store would have put at its address.
inline void StoreCellBits(void* Address, TCellWidth Width, std::uint32_t Bits) {
  switch (Width) {
  case TCellWidth::Word: std::memcpy(Address, &Bits, sizeof Bits); break;
  case TCellWidth::Byte: *static_cast<std::uint8_t*>(Address) = static_cast<std::uint8_t>(Bits); break;
  case TCellWidth::None: break;
  }
}

} // namespace quor
