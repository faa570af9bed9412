// Layout constants and the byte form of scalars, shared by the project reader and writer.
#pragma once

#include "core/little_endian.h"
#include "core/property_types.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace quor {

// The footer: one 16-bit size per type code.
constexpr std::size_t ProjectFooterSize = 2 * PropTypeCount;
// The trailer after the data block: its size as a 32-bit number.
constexpr std::size_t ProjectDataSizeBytes = 4;
constexpr std::size_t MaxValueStreamSize = 65535;
constexpr std::int32_t MaxListCount = 255;
constexpr std::size_t MaxTextLength = 255;
constexpr std::int32_t MaxClassId = 255;
// Nesting bound on both sides, so that crafted data cannot exhaust the stack of the recursive reader.
constexpr int MaxNestingDepth = 1000;

// Lists and the owned child live in the main stream; every other type has a value stream.
constexpr bool HasValueStream(TPropertyType Type) { return !HoldsComponents(Type); }

// Scalars and colour channels are stored as one byte: 0..1 in steps of 1/255.
inline float ByteToUnit(std::uint8_t Byte) { return static_cast<float>(Byte) / 255.0f; }
// The nearest byte, clamped to 0..1 (NaN gives 0).
inline std::uint8_t UnitToByte(float Value) {
  if (!(Value > 0)) return 0;
  if (Value >= 1) return 255;
  return static_cast<std::uint8_t>(std::lround(Value * 255.0f));
}

} // namespace quor
