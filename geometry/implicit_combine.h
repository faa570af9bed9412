// TImplicitCombine: the smooth union, intersection or difference of two implicit functions.
#pragma once

#include "geometry/implicit_function.h"

#include <cstdint>

namespace quor {

enum TImplicitCombineKind : std::uint8_t { CombineUnion = 0, CombineIntersection = 1, CombineDifference = 2 };

class TImplicitCombine : public TImplicitFunction {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Evaluates Children items 0 and 1 (fewer is a bad index) and blends them. A Kind above 2
  // answers the first function's value.
  float FunctionValue(float X, float Y, float Z) override;
  // Both functions are pure (with fewer than two, evaluating is the fatal bad index).
  bool IsPure() const override;
  // A pure combination evaluates many points of one function, then of the other, and blends them.
  void EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) override;

  std::uint8_t Kind = CombineUnion;
  // Width of the smooth transition between the shapes; 0 gives a sharp edge.
  float Blending = 0;
  TQuorComponentList Children;

private:
  TImplicitFunction& Child(int Index);
};

// What a smooth combination adds to (or takes from) the sharp one where the two values differ by
// Difference: Width / 16 where they are equal, falling to 0 where they differ by Width / 4.
float BlendTerm(float Width, float Difference);

} // namespace quor
