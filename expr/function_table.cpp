// The functions of expression code and their edge rules.
#include "expr/function_table.h"

#include "expr/exp_func_call.h"
#include "expr/function_values.h"
#include "math/noise.h"
#include "math/quor_math.h"
#include "math/random.h"

#include <cmath>

namespace quor {
namespace {

// A holds the arguments in the order they were pushed, so A[0] is the deepest one.
float Sin(const float* A) { return SineOf(A[0]); }
float Sqrt(const float* A) { return SquareRootOf(A[0]); }
float Cos(const float* A) { return CosineOf(A[0]); }
float Abs(const float* A) { return AbsoluteOf(A[0]); }
// Must not read its argument: for a call without arguments the run loop passes an array it never
// filled.
float Rnd(const float*) { return Random(); }
float Spread(const float* A) { return RandomSpread(A[0], A[1]); }
float Atan2(const float* A) { return ArcTan2(A[0], A[1]); }
float Noise2Of(const float* A) { return Noise2(A[0], A[1]); }
float Noise3Of(const float* A) { return Noise3(A[0], A[1], A[2]); }
float Frac(const float* A) { return FractionOf(A[0]); }
float Exp(const float* A) { return static_cast<float>(std::exp(double(A[0]))); }
float ClampOf(const float* A) { return Clamp(A[0], A[1], A[2]); }
float TanOf(const float* A) { return Tan(A[0]); }
float Pow(const float* A) { return Power(A[0], A[1]); }
float Unknown(const float*) { return 0.0f; }

// Indexed by TFunctionKind, so the order must follow the enum. The number is how many arguments
// the function takes: kind 5 is {2, Spread}, with Base in A[0] and Spread in A[1].
constexpr TFunctionEntry Table[] = {
    {1, Sin},     {1, Sqrt},  {1, Cos},      {1, Abs},   {0, Rnd},    {2, Spread}, {2, Atan2},
    {2, Noise2Of}, {3, Noise3Of}, {1, Frac}, {1, Exp},   {3, ClampOf}, {1, TanOf}, {2, Pow},
};
// Checks the length only; two swapped entries would still compile.
static_assert(sizeof(Table) / sizeof(Table[0]) == FuncPow + 1);

} // namespace

TFunctionEntry FunctionOfKind(std::uint8_t Kind) {
  // Kind is a byte that code may overwrite, so it can be past the table: 14 gives Unknown, which
  // takes no arguments and yields 0.
  return Kind < sizeof(Table) / sizeof(Table[0]) ? Table[Kind] : TFunctionEntry{0, Unknown};
}

} // namespace quor
