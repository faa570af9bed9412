// Resolving a property reference to the 32-bit cell it names, for expression code and the other
// components that read or store through references.
#pragma once

#include "core/cell_access.h"
#include "core/property_types.h"
#include "core/quor_component.h"

#include <bit>
#include <string>

namespace quor {

// Where an OpAssign stores: the cell's address and how much of the value it takes there.
struct TStoreTarget {
  void* Address;
  TCellWidth Width;
};

// A reference must name a component, one of that component's own properties and a cell of it
// (PropertyReferenceCells); otherwise Error says why, for the instruction to report when it runs.
struct TResolvedCell {
  TStoreTarget Cell{nullptr, TCellWidth::None};
  std::string Error;
};
// Access is "reads" or "stores", for the message.
TResolvedCell ResolveCell(const TPropertyRef& Ref, const char* Access);

// A property reference held by a component other than code (a text's number, an animator's target),
// resolved when first used and again whenever it changes; a reference that names no cell is fatal.
// One cell serves either reads or stores, never both.
class TPropertyCell {
public:
  // The cell's 32 bits taken as a float whatever the property's type (see TCellWidth).
  float Read(const TPropertyRef& Ref) {
    if (!(Ref == Resolved) || !Resolved.Component) Resolve(Ref, "reads");
    return std::bit_cast<float>(ReadCellBits(Cell.Address, Cell.Width));
  }
  // Where a store through the reference goes; see StoreCellBits.
  TStoreTarget StoreTarget(const TPropertyRef& Ref) {
    if (!(Ref == Resolved) || !Resolved.Component) {
      Resolve(Ref, "stores");
      Ref.Component->NoteDirectStore(*Ref.Property);
    }
    return Cell;
  }

private:
  void Resolve(const TPropertyRef& Ref, const char* Access);

  TPropertyRef Resolved;
  TStoreTarget Cell{nullptr, TCellWidth::None};
};

} // namespace quor
