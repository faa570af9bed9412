// Component classes the project reader and writer tests read and write (ids 210 and up).
#pragma once

#include "core/quor_parent_component.h"

namespace quor::test {

// One property of every type. PropIds: 0 ObjectId, 1 Float, 2 Scalar, 3 Rect, 4 Color, 5 Text,
// 6 Target, 7 Integer, 8 Watch, 9 Byte, 10 Position, 11 Items, 12 Child, 13 Flag, 14 Code.
class TEveryType : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  float Float = 0, Scalar = 0;
  TRect4 Rect;
  TColor4 Color;
  const char* Text = nullptr;
  TEveryType* Target = nullptr;  // accepts only its own class
  std::int32_t Integer = 0;
  TPropertyRef Watch;
  std::uint8_t Byte = 0;
  TVector3 Position;
  TQuorComponentList Items;
  TOwnedComponent Child;
  TQuorBool Flag = 0;
  TQuorComponentList Code;  // only TQuorParentComponent elements
};
constexpr std::uint8_t EveryTypeId = 210;

// Eight persisted descriptors (ObjectId, A, B, C, D, E, F, G) and a runtime-only one between B and C.
class TEightBits : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  std::uint8_t A = 0, B = 0, Runtime = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};
constexpr std::uint8_t EightBitsId = 211;

// Nine persisted descriptors: ObjectId and the bytes A to H.
class TNineBits : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  std::uint8_t A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0;
};
constexpr std::uint8_t NineBitsId = 212;

// The shape of an application: ObjectId, States, OnLoaded, OnUpdate, runtime DeltaTime and Time, Caption.
class TApplicationShape : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  TQuorComponentList States, OnLoaded, OnUpdate;
  float DeltaTime = 0, Time = 0;
  const char* Caption = nullptr;
};
constexpr std::uint8_t ApplicationShapeId = 213;

} // namespace quor::test
