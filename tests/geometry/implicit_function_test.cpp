// The implicit functions: primitives, offsets, smooth combinations and expression-defined values.
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "expr/expression_machine.h"
#include "geometry/implicit_combine.h"
#include "geometry/implicit_expression.h"
#include "geometry/implicit_primitive.h"
#include "math/quor_math.h"
#include "math/random.h"
#include "tests/support/fatal_error_capture.h"

#include <bit>
#include <vector>

namespace quor {
namespace {

// Writes its tag to a shared log at each evaluation: it acts, so it is not pure.
class TLoggingFunction : public TImplicitFunction {
public:
  // Returning X unchanged keeps the value predictable, while the push into Log shows how often and
  // in which order evaluations happen.
  float FunctionValue(float X, float, float) override {
    Log->push_back(Tag);
    return X;
  }
  // Borrowed from the test, which must set it before the first evaluation, since FunctionValue
  // dereferences it unconditionally.
  std::vector<int>* Log = nullptr;
  int Tag = 0;
};
QUOR_REGISTER_TEST_CLASS(TLoggingFunction, 205);

class ImplicitFunctionTest : public test::ThrowingFatalErrors {
protected:
  // Kind is a raw byte, not a checked enumeration, so tests can also pass a value such as 7 that
  // has no named constant.
  TImplicitPrimitive* AddPrimitive(TQuorComponentList& List, std::uint8_t Kind, TVector3 Offset = {}) {
    auto* Primitive = CreateComponent<TImplicitPrimitive>(&List);
    Primitive->Kind = Kind;
    Primitive->Offset = Offset;
    return Primitive;
  }

  TQuorComponentList Owner;
};

// The expected values follow from simple polynomials. The sphere is |P|^2 - 1, so (0, 2, 0) gives
// 3. The rounded cube sums eighth powers: three times 0.5^8 is 3/256, less 1. The torus ring
// circles the X axis, and its value is no distance: at the tube's centre (0, 0.5, 0) it is (0.25 +
// 0.25 - 0.04)^2 - 4 * 0.25 * 0.25 = -0.0384. Kind 7 computes as a sphere: (0, 0, 3) gives 9 - 1 =
// 8.
TEST_F(ImplicitFunctionTest, PrimitivesAreNegativeInsideZeroOnTheSurfaceAndPositiveOutside) {
  TImplicitPrimitive* Torus = AddPrimitive(Owner, PrimitiveTorus);
  Torus->MajorRadius = 0.5f;
  Torus->MinorRadius = 0.2f;
  TImplicitPrimitive* Sphere = AddPrimitive(Owner, PrimitiveSphere);
  TImplicitPrimitive* Cube = AddPrimitive(Owner, PrimitiveRoundedCube);
  TImplicitPrimitive* Unknown = AddPrimitive(Owner, 7);
  const struct {
    TImplicitPrimitive* Function;
    TVector3 Point;
    float Expected;
  } Cases[] = {
      {Torus, {0, 0.7f, 0}, 0},        {Torus, {0, 0, 0.3f}, 0},       {Torus, {0, 0.5f, 0}, -0.0384f},
      {Torus, {0, 0, 0}, 0.0441f},     {Sphere, {1, 0, 0}, 0},         {Sphere, {0, 0, 0}, -1},
      {Sphere, {0, 2, 0}, 3},          {Cube, {0, 0, -1}, 0},          {Cube, {0.5f, 0.5f, 0.5f}, 3.0f / 256 - 1},
      {Cube, {0.9f, 0.9f, 0}, -0.1390656f}, {Unknown, {0, 0, 3}, 8},       {Unknown, {0.6f, 0, 0.8f}, 0},
  };
  for (const auto& Case : Cases) {
    const float Value = Evaluate(*Case.Function, Case.Point.X, Case.Point.Y, Case.Point.Z);
    EXPECT_NEAR(Value, Case.Expected, 1e-4f) << int(Case.Function->Kind) << " at " << Case.Point.X << ", "
                                             << Case.Point.Y << ", " << Case.Point.Z;
  }
}

TEST_F(ImplicitFunctionTest, BlendTermIsASixteenthOfTheWidthAtEqualValuesAndZeroFromAQuarterOn) {
  // The values fit (Width / 4 - Difference)^2 / Width, cut to 0 once Difference reaches Width / 4.
  // For width 2 and difference 0.1 that is 0.4^2 / 2 = 0.08. Width 0 must give 0 even at equal
  // values, where the bare quotient would be 0 / 0.
  const struct {
    float Width, Difference, Expected;
  } Cases[] = {{1, 0, 0.0625f}, {1, 0.25f, 0}, {1, 0.125f, 0.015625f}, {2, 0.1f, 0.08f}, {0, 0, 0}, {0, 1, 0}};
  for (const auto& Case : Cases)
    EXPECT_FLOAT_EQ(BlendTerm(Case.Width, Case.Difference), Case.Expected) << Case.Width << ", " << Case.Difference;
}

// Offsets are added to the point on the way down, so a positive offset moves the shape the other
// way. For X = 0.5 the first child sees 0.5 + 0.25 + 1 = 1.75 and the second 0.5 + 0.25 - 1 =
// -0.25.
TEST_F(ImplicitFunctionTest, CombinationsBlendTheirTwoChildrenAndNestedOffsetsAddUp) {
  auto* Combine = CreateComponent<TImplicitCombine>(&Owner);
  Combine->Offset = {0.25f, 0, 0};
  // A is a unit sphere around (-1.25, 0, 0), B one around (0.75, 0, 0), with the combination's offset.
  AddPrimitive(Combine->Children, PrimitiveSphere, {1, 0, 0});
  AddPrimitive(Combine->Children, PrimitiveSphere, {-1, 0, 0});
  const float X = 0.5f;  // A = 1.75^2 - 1, B = 0.25^2 - 1
  const float A = 2.0625f, B = -0.9375f;
  // Width 40 blends values up to 10 apart, so the gaps A - B = 3 and A + B = 1.125 both get a
  // nonzero term. A difference is the intersection of A with the negated B, hence its gap is A -
  // (-B). The undefined kind 9 answers the first child alone and ignores the blending.
  const struct {
    std::uint8_t Kind;
    float Blending, Expected;
  } Cases[] = {
      {CombineUnion, 0, B},
      {CombineIntersection, 0, A},
      {CombineDifference, 0, Max(A, -B)},
      {CombineUnion, 40, B - BlendTerm(40, A - B)},
      {CombineIntersection, 40, A + BlendTerm(40, A - B)},
      {CombineDifference, 40, A + BlendTerm(40, A + B)},
      {9, 40, A},
  };
  for (const auto& Case : Cases) {
    Combine->Kind = Case.Kind;
    Combine->Blending = Case.Blending;
    EXPECT_FLOAT_EQ(Evaluate(*Combine, X, 0, 0), Case.Expected) << int(Case.Kind) << ", " << Case.Blending;
  }
  // Where the two are equal, a smooth union lies a sixteenth of the width below both.
  Combine->Kind = CombineUnion;
  Combine->Blending = 1;
  // At X = -0.25 the children see 1 and -1, so both values are exactly 0 and only the blend term
  // remains.
  EXPECT_FLOAT_EQ(Evaluate(*Combine, -0.25f, 0, 0), 0.0f - 0.0625f);
}

// The single child sits at index 0, so it is the read of the second one that must end in the fatal
// error, which the fixture turns into an exception.
TEST_F(ImplicitFunctionTest, ACombinationOfFewerThanTwoFunctionsIsABadIndex) {
  auto* Combine = CreateComponent<TImplicitCombine>(&Owner);
  AddPrimitive(Combine->Children, PrimitiveSphere);
  EXPECT_FATAL(Evaluate(*Combine, 0, 0, 0), "QuorArrayList bad index (reading TImplicitCombine.Children)");
}

// Many points at once (more than one run of a combination's working storage) against one by one.
TEST_F(ImplicitFunctionTest, ManyPointsAtOnceGiveWhatEachPointAloneGivesBitForBit) {
  TImplicitPrimitive* Torus = AddPrimitive(Owner, PrimitiveTorus, {0.1f, 0.6f, -0.2f});
  Torus->MajorRadius = 0.6f;
  Torus->MinorRadius = 0.25f;
  std::vector<TImplicitFunction*> Functions = {Torus, AddPrimitive(Owner, PrimitiveSphere, {0.9f, 0, 0}), AddPrimitive(Owner, PrimitiveRoundedCube, {0, -0.3f, 0}),
               AddPrimitive(Owner, 7)};
  // The undefined kind 9 runs through the batch path too. The constants are converted to int so
  // that the braced list has one element type.
  for (const int Kind : {int{CombineUnion}, int{CombineIntersection}, int{CombineDifference}, 9})
    for (const float Blending : {0.0f, 3.0f}) {
      auto* Combine = CreateComponent<TImplicitCombine>(&Owner);
      Combine->Kind = static_cast<std::uint8_t>(Kind);
      Combine->Blending = Blending;
      Combine->Offset = {0.1f, -0.2f, 0.3f};
      AddPrimitive(Combine->Children, PrimitiveSphere, {0.5f, 0, 0});
      AddPrimitive(Combine->Children, PrimitiveRoundedCube, {-0.3f, 0.2f, 0});
      Functions.push_back(Combine);
    }
  // A combination inside a combination: the inner batch runs while the outer one is still in
  // progress, so their working storage must not overlap. The offsets of both levels also have to
  // add up as they do for a single point.
  auto* Nested = CreateComponent<TImplicitCombine>(&Owner);
  Nested->Blending = 1.5f;
  Nested->Offset = {0, 0, -0.4f};
  auto* Inner = CreateComponent<TImplicitCombine>(&Nested->Children);
  Inner->Kind = CombineDifference;
  Inner->Blending = 2;
  AddPrimitive(Inner->Children, PrimitiveSphere, {0.25f, 0, 0});
  AddPrimitive(Inner->Children, PrimitiveSphere, {-0.5f, 0.25f, 0});
  AddPrimitive(Nested->Children, PrimitiveTorus, {0, 0.3f, 0})->MajorRadius = 0.7f;
  Functions.push_back(Nested);

  // A fixed seed gives the same points in each run, so a reported function and point number can be
  // reproduced.
  TRandomGenerator Generator(11);
  std::vector<float> X(150), Y(150), Z(150);
  for (std::size_t N = 0; N < X.size(); ++N) {
    X[N] = RandomSpread(Generator, 0, 2);
    Y[N] = RandomSpread(Generator, 0, 2);
    // Every seventh Z is negative zero. Its sign can survive or vanish depending on how an offset
    // is added, and the comparison of bits below would notice.
    Z[N] = N % 7 == 0 ? -0.0f : RandomSpread(Generator, 0, 2);
  }
  for (std::size_t F = 0; F < Functions.size(); ++F) {
    std::vector<float> Values(X.size());
    Functions[F]->EvaluatePoints(X.data(), Y.data(), Z.data(), Values.data(), X.size());
    // Comparing bit patterns is stricter than comparing floats: it tells -0 from 0 and accepts a
    // NaN only if its bits match as well.
    for (std::size_t N = 0; N < X.size(); ++N)
      ASSERT_EQ(std::bit_cast<std::uint32_t>(Values[N]),
                std::bit_cast<std::uint32_t>(Evaluate(*Functions[F], X[N], Y[N], Z[N])))
          << "function " << F << " at point " << N;
  }
}

// Evaluating one child over the whole batch before the next would log 1, 1, 1, 2, 2, 2. That order
// is harmless for pure functions but changes what acting ones do, so the combination must finish
// both children at a point before it moves on.
TEST_F(ImplicitFunctionTest, ManyPointsOfACombinationThatActsAreEvaluatedOnePointAfterTheOther) {
  std::vector<int> Log;
  auto* Combine = CreateComponent<TImplicitCombine>(&Owner);
  for (const int Tag : {1, 2}) {
    auto* Logging = CreateComponent<TLoggingFunction>(&Combine->Children);
    Logging->Log = &Log;
    Logging->Tag = Tag;
  }
  const float X[] = {1, 2, 3}, Y[] = {0, 0, 0}, Z[] = {0, 0, 0};
  float Values[3];
  Combine->EvaluatePoints(X, Y, Z, Values, 3);
  EXPECT_EQ(Log, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(ImplicitFunctionTest, ExpressionCodeComputesTheValueFromThePoint) {
  auto* Function = CreateComponent<TImplicitExpression>(&Owner);
  Function->Offset = {0, 1, 0};
  // These refer to the function's own fields. Evaluation writes the point, with the offset added,
  // into them before the code runs, which is how the code sees its input.
  const TPropertyRef X = PropertyRefByName(*Function, "X"), Y = PropertyRefByName(*Function, "Y"),
                     Z = PropertyRefByName(*Function, "Z");
  // X - 2 Y + Z Z
  TCodeBuilder(Function->Expression)
      .Value(X)
      .Constant(2)
      .Value(Y)
      .Op(OpMultiply)
      .Op(OpMinus)
      .Value(Z)
      .Value(Z)
      .Op(OpMultiply)
      .Op(OpPlus)
      .Return();
  // The offset turns Y = 2 into 3, giving 1 - 6 + 9 = 4. The field keeps that shifted value
  // afterwards.
  EXPECT_FLOAT_EQ(Evaluate(*Function, 1, 2, 3), 1 - 2 * 3 + 9);
  EXPECT_EQ(Function->Y, 3.0f);

  // Code that never returns answers what the register held.
  auto* Silent = CreateComponent<TImplicitExpression>(&Owner);
  // The register is shared by all code, so it is set to a recognisable value first; the empty
  // expression then leaves it untouched.
  ResultRegister = 4.5f;
  EXPECT_EQ(Evaluate(*Silent, 1, 2, 3), 4.5f);
}

} // namespace
} // namespace quor
