// Property type codes, the property reference and the value union carried by GetProperty/SetProperty.
#pragma once

#include "core/vector_types.h"

#include <cstdint>

namespace quor {

class TQuorComponent;
class TQuorComponentList;
struct TQuorProperty;

// The type codes are the project format: never renumber them.
enum TPropertyType : std::uint8_t {
  PropFloat = 0,
  PropScalar = 1,
  PropRect = 2,
  PropColor = 3,
  PropString = 4,
  PropComponentRef = 5,
  PropInteger = 6,
  PropPropertyRef = 7,
  PropVector3 = 8,
  PropComponentList = 9,
  PropByte = 10,
  PropComponent = 11,
  PropBoolean = 12,
  PropExpression = 13,
};
constexpr int PropTypeCount = 14;

// Lists, code lists and the single owned child hold components; every other type holds a value.
constexpr bool HoldsComponents(TPropertyType Type) {
  return Type == PropComponentList || Type == PropExpression || Type == PropComponent;
}

const char* PropertyTypeName(TPropertyType Type);

// Booleans are bytes: 0 is false, any other value (a stored default true is 255) is true.
using TQuorBool = std::uint8_t;

// One 32-bit element of one property of one component.
struct TPropertyRef {
  TQuorComponent* Component = nullptr;
  const TQuorProperty* Property = nullptr;
  std::int32_t Index = 0;
  bool operator==(const TPropertyRef&) const = default;
};

union TPropertyValue {
  float FloatValue;
  TRect4 RectValue;
  TColor4 ColorValue;
  const char* StringValue;
  TQuorComponent* ComponentValue;
  std::int32_t IntegerValue;
  TPropertyRef PropertyRefValue;
  TVector3 Vector3Value;
  TQuorComponentList* ListValue;
  std::uint8_t ByteValue;
  TQuorBool BooleanValue;

  TPropertyValue() : PropertyRefValue{} {}
};

// Bytes of a value of this type in a component's storage.
std::uint32_t PropertyStorageSize(TPropertyType Type);

// 32-bit cells a property reference may address: 1 for a float, 3 for a vector, 4 for a colour or
// rectangle, 0 for types that hold no float.
std::int32_t PropertyFloatCells(TPropertyType Type);

// 32-bit cells a property reference may name: the float cells, and one cell of any other type.
std::int32_t PropertyReferenceCells(TPropertyType Type);

// How much of a property a reference's 32-bit cell reaches, by the property's type. The order is
// relied on: the expression stack tags targets by width.
enum class TCellWidth : std::uint8_t {
  Word = 0,  // a float cell or an integer: all 32 bits
  Byte,  // a byte or boolean: its one byte, zero-extended when read; a store takes the low byte
  None,  // a text, reference or list: reads 0, stores are dropped, so no address is ever exposed
};
TCellWidth PropertyCellWidth(TPropertyType Type);

} // namespace quor
