// The small value types stored in component properties: vectors, colours, rectangles.
#pragma once

namespace quor {

struct TVector3 {
  float X = 0, Y = 0, Z = 0;
  bool operator==(const TVector3&) const = default;
};

// Colour channels, nominally 0..1.
struct TColor4 {
  float R = 0, G = 0, B = 0, A = 0;
  bool operator==(const TColor4&) const = default;
};

// Four floats; as a rectangle X1, Y1, X2, Y2.
struct TRect4 {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TRect4&) const = default;
};

} // namespace quor
