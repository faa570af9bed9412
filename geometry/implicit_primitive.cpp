// The primitives' functions. Sphere and rounded cube have unit size: Offset places them.
#include "geometry/implicit_primitive.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

namespace quor {
namespace {

// Computes closed-form shape values, negative inside and positive outside, for one point or for
// arrays of points. FunctionValue and EvaluatePoints choose by the same Kind and share the
// formulas, so a new kind needs a case in both. FunctionValue expects a point that Evaluate has
// already moved, while EvaluatePoints takes unmoved points and lets ValuesAt add Offset.
float TorusValue(float X, float Y, float Z, float MinorRadius, float MajorRadius) {
  const float X2 = X * X, Y2 = Y * Y, Z2 = Z * Z;
  const double Major2 = double(MajorRadius) * MajorRadius;
  // This form needs no square root. With radii 1 and 3, the point (0, 4, 0) gives S = 24 and 576 -
  // 36 * 16 = 0, on the surface; (0, 3, 0) gives 289 - 324 = -35, inside the tube.
  const auto S = static_cast<float>(double(X2) + Y2 + Z2 + Major2 - double(MinorRadius) * MinorRadius);
  return static_cast<float>(double(S) * S - 4.0 * Major2 * (double(Y2) + Z2));
}

float SphereValue(float X, float Y, float Z) {
  return static_cast<float>(double(X) * X + double(Y) * Y + double(Z) * Z - 1.0);
}

// The high power keeps the faces nearly flat and rounds the corners: (0.9, 0, 0) is inside, but
// (0.9, 0.9, 0.9) gives about 3 * 0.43 - 1 = 0.29, outside.
float RoundedCubeValue(float X, float Y, float Z) {
  return static_cast<float>(double(Power(X, 8)) + Power(Y, 8) + Power(Z, 8) - 1.0);
}

// Value at each point moved by Offset, the sums rounded as Evaluate rounds them. One loop for each
// kind, free of calls, so that the compiler can take several points at once.
template <typename TValue>
void ValuesAt(const float* X, const float* Y, const float* Z, const TVector3 Offset, float* Values, std::size_t Count,
              TValue Value) {
  for (std::size_t N = 0; N < Count; ++N) Values[N] = Value(X[N] + Offset.X, Y[N] + Offset.Y, Z[N] + Offset.Z);
}

} // namespace

void TImplicitPrimitive::DeclareProperties(TQuorPropertyList& List) {
  TImplicitFunction::DeclareProperties(List);
  List.AddProperty<&TImplicitPrimitive::Kind>("Kind", PropByte);
  List.AddProperty<&TImplicitPrimitive::MinorRadius>("MinorRadius", PropFloat);
  List.AddProperty<&TImplicitPrimitive::MajorRadius>("MajorRadius", PropFloat);
}

float TImplicitPrimitive::FunctionValue(float X, float Y, float Z) {
  switch (Kind) {
  case PrimitiveTorus: return TorusValue(X, Y, Z, MinorRadius, MajorRadius);
  case PrimitiveRoundedCube: return RoundedCubeValue(X, Y, Z);
  default: return SphereValue(X, Y, Z);
  }
}

void TImplicitPrimitive::EvaluatePoints(const float* X, const float* Y, const float* Z, float* Values, std::size_t Count) {
  switch (Kind) {
  case PrimitiveTorus: {
    // Local copies, since writes through Values might otherwise be taken to change the radii
    // during the loop.
    const float Minor = MinorRadius, Major = MajorRadius;
    ValuesAt(X, Y, Z, Offset, Values, Count,
             [Minor, Major](float PX, float PY, float PZ) { return TorusValue(PX, PY, PZ, Minor, Major); });
    break;
  }
  case PrimitiveRoundedCube:
    ValuesAt(X, Y, Z, Offset, Values, Count, [](float PX, float PY, float PZ) { return RoundedCubeValue(PX, PY, PZ); });
    break;
  default:
    ValuesAt(X, Y, Z, Offset, Values, Count, [](float PX, float PY, float PZ) { return SphereValue(PX, PY, PZ); });
    break;
  }
}

QUOR_REGISTER_CLASS(TImplicitPrimitive);

} // namespace quor
