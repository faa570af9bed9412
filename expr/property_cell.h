// TPropertyCell: a code component's property reference resolved to the 32-bit cell it names.
#pragma once

#include "core/property_types.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quor {

// The reference is checked and resolved when first used and again only when it changes, so code that
// runs per pixel pays one comparison per access. References must name a component, one of that
// component's own properties and a cell inside the property's storage. One cell serves either reads
// or stores (its code component does one of the two), never both.
class TPropertyCell {
public:
  // The 32 bits stored in the cell, taken as a float whatever the property's type; a byte-sized
  // property reads as its byte.
  float Read(const TPropertyRef& Ref) {
    if (!Address || !(Ref == Resolved)) ResolveForRead(Ref);
    std::uint32_t Bits;
    if (ByteSized)
      Bits = *static_cast<const std::uint8_t*>(Address);
    else
      std::memcpy(&Bits, Address, sizeof(Bits));
    return std::bit_cast<float>(Bits);
  }
  // The address of the cell for a store; only 32-bit float cells are accepted.
  float* StoreAddress(const TPropertyRef& Ref) {
    if (!Address || !(Ref == Resolved)) ResolveForStore(Ref);
    return static_cast<float*>(Address);
  }

private:
  void ResolveForRead(const TPropertyRef& Ref);
  void ResolveForStore(const TPropertyRef& Ref);

  TPropertyRef Resolved;
  void* Address = nullptr;
  bool ByteSized = false;
};

} // namespace quor
