// TImplicitPrimitive: a torus, a unit sphere or a unit rounded cube as an implicit function.
#pragma once

#include "geometry/implicit_function.h"

#include <cstdint>

namespace quor {

enum TImplicitPrimitiveKind : std::uint8_t { PrimitiveTorus = 0, PrimitiveSphere = 1, PrimitiveRoundedCube = 2 };

class TImplicitPrimitive : public TImplicitFunction {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Negative inside, positive outside. A Kind above 2 is the sphere.
  float FunctionValue(float X, float Y, float Z) override;
  bool IsPure() const override { return true; }
  void EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) override;

  std::uint8_t Kind = PrimitiveTorus;
  // The torus's tube radius and ring radius; the ring lies in the y-z plane, around the x axis.
  float MinorRadius = 0;
  float MajorRadius = 0;
};

} // namespace quor
