// Smooth combinations of two implicit functions.
#include "geometry/implicit_combine.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quor {

// Rounds the seam between two implicit functions: FunctionValue evaluates both children, takes
// their minimum or maximum according to Kind, and shifts it by BlendTerm where the two values
// nearly agree. With Width 0.4 and both values 0.1 the term is 0.025, so a union gives 0.075. For
// the non-negative differences passed here, a Width of 0 or less fails the first test, which also
// keeps the division away from zero.
float BlendTerm(float Width, float Difference) {
  if (!(0.25f * Width > Difference)) return 0.0f;
  const float Base = static_cast<float>(double(Difference) / Width - 0.25);
  return Power(Base, 2) * Width;
}

namespace {

// BlendTerm computed either way and masked, without a branch, so that compilers can take a run of
// points side by side (one point alone is cheaper through BlendTerm, which skips the division
// where the term is 0). Base squared in double and rounded once is what Power(Base, 2) gives.
float MaskedBlendTerm(float Width, float Difference) {
  const auto Base = static_cast<float>(double(Difference) / Width - 0.25);
  const float Term = static_cast<float>(double(Base) * Base) * Width;
  const std::uint32_t Near = 0u - static_cast<std::uint32_t>(0.25f * Width > Difference);
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(Term) & Near);
}

// Calls Use with the function that blends two values as Kind says, its term from Blend.
template <float (*Blend)(float, float), typename TUse>
auto WithCombination(std::uint8_t Kind, float Width, TUse Use) {
  switch (Kind) {
  case CombineUnion: return Use([Width](float A, float B) { return Min(A, B) - Blend(Width, std::fabs(A - B)); });
  case CombineIntersection: return Use([Width](float A, float B) { return Max(A, B) + Blend(Width, std::fabs(A - B)); });
  case CombineDifference: return Use([Width](float A, float B) { return Max(A, -B) + Blend(Width, std::fabs(A + B)); });
  default: return Use([](float A, float) { return A; });
  }
}

} // namespace

void TImplicitCombine::DeclareProperties(TQuorPropertyList& List) {
  TImplicitFunction::DeclareProperties(List);
  List.AddProperty<&TImplicitCombine::Kind>("Kind", PropByte);
  List.AddProperty<&TImplicitCombine::Blending>("Blending", PropFloat);
  List.AddProperty<&TImplicitCombine::Children>("Children", PropComponentList).ElementsOf<TImplicitFunction>();
}

TImplicitFunction& TImplicitCombine::Child(int Index) {
  return *static_cast<TImplicitFunction*>(Children.GetReading(Index, "TImplicitCombine.Children"));
}

float TImplicitCombine::FunctionValue(float X, float Y, float Z) {
  // Both are evaluated, in this order, whatever the kind: expression code may draw random numbers.
  const float A = Evaluate(Child(0), X, Y, Z);
  const float B = Evaluate(Child(1), X, Y, Z);
  return WithCombination<BlendTerm>(Kind, Blending, [A, B](auto Combined) { return Combined(A, B); });
}

void TImplicitCombine::EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) {
  // Taking one function's values before the other's would reorder the effects of expression code.
  if (!IsPure()) return TImplicitFunction::EvaluatePoints(X, Y, Z, Values, Count);
  constexpr std::size_t Run = 64;
  TImplicitFunction &First = Child(0), &Second = Child(1);
  const TVector3 Shift = Offset;
  float MovedX[Run], MovedY[Run], MovedZ[Run], A[Run], B[Run];
  for (std::size_t Done = 0; Done < Count; Done += Run) {
    const std::size_t Points = std::min(Run, Count - Done);
    for (std::size_t N = 0; N < Points; ++N) {
      MovedX[N] = X[Done + N] + Shift.X;
      MovedY[N] = Y[Done + N] + Shift.Y;
      MovedZ[N] = Z[Done + N] + Shift.Z;
    }
    First.EvaluatePoints(MovedX, MovedY, MovedZ, A, Points);
    Second.EvaluatePoints(MovedX, MovedY, MovedZ, B, Points);
    float* const Out = Values + Done;
    WithCombination<MaskedBlendTerm>(Kind, Blending, [&](auto Combined) {
      for (std::size_t N = 0; N < Points; ++N) Out[N] = Combined(A[N], B[N]);
    });
  }
}

bool TImplicitCombine::IsPure() const {
  return Children.GetCount() >= 2 && static_cast<const TImplicitFunction*>(Children.Get(0))->IsPure() &&
         static_cast<const TImplicitFunction*>(Children.Get(1))->IsPure();
}

QUOR_REGISTER_CLASS(TImplicitCombine);

} // namespace quor
