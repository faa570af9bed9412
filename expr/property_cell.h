// TPropertyCell: a code component's property reference resolved to the 32-bit cell it names.
#pragma once

#include "core/cell_access.h"
#include "core/property_types.h"
#include "core/quor_component.h"

#include <bit>
#include <cstdint>

namespace quor {

// Where an OpAssign stores: the cell's address and how much of the value it takes there.
struct TStoreTarget {
  void* Address;
  TCellWidth Width;
};

// The reference is checked and resolved when first used and again only when it changes, so code that
// runs per pixel pays one comparison per access. References must name a component, one of that
// component's own properties and a cell of it (PropertyReferenceCells). One cell serves either reads
// or stores (its code component does one of the two), never both.
class TPropertyCell {
public:
  // The cell's 32 bits taken as a float whatever the property's type: a byte or boolean reads as its
  // byte, a text, reference or list as 0.
  float Read(const TPropertyRef& Ref) {
    if (!Address || !(Ref == Resolved)) Resolve(Ref, "reads");
    return std::bit_cast<float>(ReadCellBits(Address, Width));
  }
  // Where a store through the reference goes; see StoreCellBits.
  TStoreTarget StoreTarget(const TPropertyRef& Ref) {
    if (!Address || !(Ref == Resolved)) {
      Resolve(Ref, "stores");
      Ref.Component->NoteDirectStore(*Ref.Property);
    }
    return {Address, Width};
  }

private:
  void Resolve(const TPropertyRef& Ref, const char* Access);

  TPropertyRef Resolved;
  void* Address = nullptr;
  TCellWidth Width = TCellWidth::None;
};

} // namespace quor
