// Smooth combinations of two implicit functions.
#include "geometry/implicit_combine.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

#include <algorithm>
#include <cmath>

namespace quor {

float BlendTerm(float Width, float Difference) {
  if (!(0.25f * Width > Difference)) return 0.0f;
  const float Base = static_cast<float>(double(Difference) / Width - 0.25);
  return Power(Base, 2) * Width;
}

namespace {

float Combined(std::uint8_t Kind, float Blending, float A, float B) {
  switch (Kind) {
  case CombineUnion: return Min(A, B) - BlendTerm(Blending, std::fabs(A - B));
  case CombineIntersection: return Max(A, B) + BlendTerm(Blending, std::fabs(A - B));
  case CombineDifference: return Max(A, -B) + BlendTerm(Blending, std::fabs(A + B));
  default: return A;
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
  return Combined(Kind, Blending, A, B);
}

void TImplicitCombine::EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) {
  // Taking one function's values before the other's would reorder the effects of expression code.
  if (!IsPure()) return TImplicitFunction::EvaluatePoints(X, Y, Z, Values, Count);
  constexpr std::size_t Run = 64;
  TImplicitFunction &First = Child(0), &Second = Child(1);
  const std::uint8_t Operation = Kind;
  const float Width = Blending;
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
    for (std::size_t N = 0; N < Points; ++N) Values[Done + N] = Combined(Operation, Width, A[N], B[N]);
  }
}

bool TImplicitCombine::IsPure() const {
  return Children.GetCount() >= 2 && static_cast<const TImplicitFunction*>(Children.Get(0))->IsPure() &&
         static_cast<const TImplicitFunction*>(Children.Get(1))->IsPure();
}

QUOR_REGISTER_CLASS(TImplicitCombine);

} // namespace quor
