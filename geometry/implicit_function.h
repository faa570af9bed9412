// TImplicitFunction: the base of the scalar functions of space whose zero set an implicit mesh shows.
#pragma once

#include "core/quor_component_list.h"

#include <cstddef>

namespace quor {

// A value above 0 counts as positive (outside, for the primitives); 0 and below as negative.
class TImplicitFunction : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // The function's own value at the point; callers go through Evaluate, which applies Offset.
  virtual float FunctionValue(float X, float Y, float Z) = 0;
  // Whether evaluating has no effect beyond the value, so that evaluations may run in any order
  // (expression code may draw random numbers or write properties).
  virtual bool IsPure() const { return false; }
  // Values[N] = Evaluate(*this, X[N], Y[N], Z[N]) for each N below Count, evaluated in that order.
  // Functions override it to take many points in one pass, without a call for each.
  virtual void EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count);

  // Added to the point before FunctionValue sees it, so nested offsets add up.
  TVector3 Offset;
};

// Function's value at (X, Y, Z) moved by its Offset, each sum rounded to 32 bits.
inline float Evaluate(TImplicitFunction& Function, float X, float Y, float Z) {
  return Function.FunctionValue(X + Function.Offset.X, Y + Function.Offset.Y, Z + Function.Offset.Z);
}

} // namespace quor
