// Names, storage sizes, float cells and cell widths of the property types.
#include "core/property_types.h"

#include "core/owned_component.h"
#include "core/quor_component_list.h"

namespace quor {

// Answers questions about a property type from its code alone: its name for messages, its bytes in
// a component, and how many 32-bit cells a reference can reach or name. The reference count and
// the cell width both build on the float cell count, so a change there alters all three.
const char* PropertyTypeName(TPropertyType Type) {
  // Indexed by type code, so the order must follow the enum.
  static const char* const Names[PropTypeCount] = {
      "PropFloat",   "PropScalar", "PropRect",          "PropColor", "PropString",
      "PropComponentRef", "PropInteger", "PropPropertyRef", "PropVector3", "PropComponentList",
      "PropByte",    "PropComponent", "PropBoolean",    "PropExpression"};
  return Type < PropTypeCount ? Names[Type] : "unknown";
}

std::uint32_t PropertyStorageSize(TPropertyType Type) {
  switch (Type) {
  case PropFloat:
  case PropScalar: return sizeof(float);
  case PropRect: return sizeof(TRect4);
  case PropColor: return sizeof(TColor4);
  case PropString: return sizeof(const char*);
  case PropComponentRef: return sizeof(TQuorComponent*);
  case PropInteger: return sizeof(std::int32_t);
  case PropPropertyRef: return sizeof(TPropertyRef);
  case PropVector3: return sizeof(TVector3);
  case PropComponentList:
  case PropExpression: return sizeof(TQuorComponentList);
  case PropByte: return sizeof(std::uint8_t);
  case PropComponent: return sizeof(TOwnedComponent);
  case PropBoolean: return sizeof(TQuorBool);
  }
  // Reached only by a value outside the enum.
  return 0;
}

std::int32_t PropertyFloatCells(TPropertyType Type) {
  switch (Type) {
  case PropFloat:
  case PropScalar: return 1;
  case PropVector3: return 3;
  case PropColor:
  case PropRect: return 4;
  default: return 0;
  }
}

std::int32_t PropertyReferenceCells(TPropertyType Type) {
  const std::int32_t FloatCells = PropertyFloatCells(Type);
  // Types without floats still have one nameable cell: a colour gives 4, an integer or a text 1.
  return FloatCells > 0 ? FloatCells : 1;
}

TCellWidth PropertyCellWidth(TPropertyType Type) {
  // Integers hold no float cells but fill a whole word, so they are named separately.
  if (PropertyFloatCells(Type) > 0 || Type == PropInteger) return TCellWidth::Word;
  if (Type == PropByte || Type == PropBoolean) return TCellWidth::Byte;
  return TCellWidth::None;
}

} // namespace quor
