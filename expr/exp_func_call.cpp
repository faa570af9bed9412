// The function table of expression code.
#include "expr/exp_func_call.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"
#include "geometry/noise.h"
#include "geometry/quor_math.h"
#include "geometry/random.h"

#include <cmath>

namespace quor {
namespace {

float Pop() { return ExpressionStack.PopFloat(); }

// Sine and cosine give 0 from 2^63 on, where the argument can no longer be reduced to a period.
bool BeyondPeriodicRange(float X) { return std::fabs(X) >= 0x1p63f; }

float Call(std::uint8_t Kind) {
  switch (Kind) {
  case FuncSin: {
    const float X = Pop();
    return BeyondPeriodicRange(X) ? 0.0f : static_cast<float>(std::sin(double(X)));
  }
  case FuncSqrt: return std::sqrt(Pop());
  case FuncCos: {
    const float X = Pop();
    return BeyondPeriodicRange(X) ? 0.0f : static_cast<float>(std::cos(double(X)));
  }
  case FuncAbs: return std::fabs(Pop());
  case FuncRnd: return Random();
  case FuncRandom: {
    const float Spread = Pop();
    return RandomSpread(Pop(), Spread);
  }
  case FuncAtan2: {
    const float X = Pop();
    return ArcTan2(Pop(), X);
  }
  case FuncNoise2: {
    const float Y = Pop();
    return Noise2(Pop(), Y);
  }
  case FuncNoise3: {
    const float Z = Pop();
    const float Y = Pop();
    return Noise3(Pop(), Y, Z);
  }
  case FuncFrac: {
    const float X = Pop();
    return X - std::trunc(X);
  }
  case FuncExp: return static_cast<float>(std::exp(double(Pop())));
  case FuncClamp: {
    const float MaxValue = Pop();
    const float MinValue = Pop();
    return Clamp(Pop(), MinValue, MaxValue);
  }
  case FuncTan: return Tan(Pop());
  case FuncPow: {
    const float Exponent = Pop();
    return Power(Pop(), Exponent);
  }
  default: return 0.0f;
  }
}

} // namespace

void TExpFuncCall::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpFuncCall::Kind>("Kind", PropByte);
}

void TExpFuncCall::Execute() { ExpressionStack.PushFloat(Call(Kind)); }

QUOR_REGISTER_CLASS(TExpFuncCall, 53);

} // namespace quor
