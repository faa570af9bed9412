// Smooth combinations of two implicit functions.
#include "geometry/implicit_combine.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

#include <cmath>

namespace quor {

float BlendTerm(float Width, float Difference) {
  if (!(0.25f * Width > Difference)) return 0.0f;
  const float Base = static_cast<float>(double(Difference) / Width - 0.25);
  return Power(Base, 2) * Width;
}

void TImplicitCombine::DeclareProperties(TQuorPropertyList& List) {
  TImplicitFunction::DeclareProperties(List);
  List.AddProperty<&TImplicitCombine::Kind>("Kind", PropByte);
  List.AddProperty<&TImplicitCombine::Blending>("Blending", PropFloat);
  List.AddProperty<&TImplicitCombine::Children>("Children", PropComponentList).ElementsOf<TImplicitFunction>();
}

float TImplicitCombine::FunctionValue(float X, float Y, float Z) {
  // Both are evaluated, in this order, whatever the kind: expression code may draw random numbers.
  const float A = Evaluate(*static_cast<TImplicitFunction*>(Children.GetReading(0, "TImplicitCombine.Children")), X, Y, Z);
  const float B = Evaluate(*static_cast<TImplicitFunction*>(Children.GetReading(1, "TImplicitCombine.Children")), X, Y, Z);
  switch (Kind) {
  case CombineUnion: return Min(A, B) - BlendTerm(Blending, std::fabs(A - B));
  case CombineIntersection: return Max(A, B) + BlendTerm(Blending, std::fabs(A - B));
  case CombineDifference: return Max(A, -B) + BlendTerm(Blending, std::fabs(A + B));
  default: return A;
  }
}

bool TImplicitCombine::IsPure() const {
  return Children.GetCount() >= 2 && static_cast<const TImplicitFunction*>(Children.Get(0))->IsPure() &&
         static_cast<const TImplicitFunction*>(Children.Get(1))->IsPure();
}

QUOR_REGISTER_CLASS(TImplicitCombine);

} // namespace quor
