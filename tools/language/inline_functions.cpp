// Code for the inline functions. Each argument is evaluated once, in order, into a cell of the
// code (a constant it stores into), so that rnd() inside one draws once. Their results:
//   min(a, b)    b when b < a, else a           max(a, b)   b when a < b, else a
//   floor(x)     largest integer <= x            ceil(x)     smallest integer >= x
//   round(x)     nearest integer, halves away from 0
//   mod(a, b)    a - b * floor(a / b): the sign of b, as for wrapping around
//   sign(x)      1 above 0, -1 below, else x (0, -0 and NaN stay)
//   lerp(a, b, t) a + (b - a) * t
// A zero that floor, ceil or round make from a fraction is +0.
#include "tools/language/inline_functions.h"

#include <iterator>

namespace quor::tools {
namespace {

using TArguments = std::vector<TCodeEmitter::TValueCode>;

// From 2^23 on every float is an integer (and infinities are their own integral part).
constexpr float FirstWholeMagnitude = 8388608.0f;

void Constant(TCodeEmitter& Emitter, float Value) { Emitter.Emit({.Op = TCodeOp::Constant, .Constant = Value}); }
void Binary(TCodeEmitter& Emitter, TBinaryOpKind Kind) { Emitter.Emit({.Op = TCodeOp::Binary, .Kind = Kind}); }
void Call(TCodeEmitter& Emitter, TFunctionKind Kind) { Emitter.Emit({.Op = TCodeOp::Call, .Kind = Kind}); }

// Pushes b when a > b (BWhenAGreater) or b > a, else a: a comparison with NaN keeps a.
void Choose(TCodeEmitter& Emitter, const TArguments& Arguments, bool BWhenAGreater) {
  const int A = Emitter.NewCell(), B = Emitter.NewCell();
  Emitter.StoreCell(A, Arguments[0]);
  Emitter.StoreCell(B, Arguments[1]);
  const int TakeB = Emitter.NewLabel(), End = Emitter.NewLabel();
  Emitter.ReadCell(BWhenAGreater ? A : B);
  Emitter.ReadCell(BWhenAGreater ? B : A);
  Emitter.Jump(JumpGreater, TakeB);
  Emitter.PlaceCell(A);
  Emitter.Jump(JumpAlways, End);
  Emitter.Place(TakeB);
  Emitter.PlaceCell(B);
  Emitter.Place(End);
}

enum class TRounding { Down, Up, Nearest };

// x - frac(x) is x without its fraction; the fraction's sign and size say which way to step.
void Integral(TCodeEmitter& Emitter, const TCodeEmitter::TValueCode& Argument, TRounding Rounding) {
  const int X = Emitter.NewCell(), Fraction = Emitter.NewCell();
  const int Whole = Emitter.NewLabel(), End = Emitter.NewLabel();
  Emitter.StoreCell(X, Argument);
  Emitter.ReadCell(X);
  Call(Emitter, FuncAbs);
  Constant(Emitter, FirstWholeMagnitude);
  Emitter.Jump(JumpGreaterEqual, Whole);
  Emitter.StoreCell(Fraction, [&] {
    Emitter.ReadCell(X);
    Call(Emitter, FuncFrac);
  });
  Emitter.ReadCell(X);
  Emitter.PlaceCell(Fraction);
  Binary(Emitter, OpMinus);
  Emitter.ReadCell(Fraction);
  switch (Rounding) {
  case TRounding::Down:
    Constant(Emitter, 0.0f);
    Emitter.Jump(JumpGreaterEqual, End);
    Constant(Emitter, 1.0f);
    Binary(Emitter, OpMinus);
    break;
  case TRounding::Up:
    Constant(Emitter, 0.0f);
    Emitter.Jump(JumpLessEqual, End);
    Constant(Emitter, 1.0f);
    Binary(Emitter, OpPlus);
    break;
  case TRounding::Nearest: {
    const int Up = Emitter.NewLabel();
    Constant(Emitter, 0.5f);
    Emitter.Jump(JumpGreaterEqual, Up);
    Emitter.ReadCell(Fraction);
    Constant(Emitter, -0.5f);
    Emitter.Jump(JumpGreater, End);
    Constant(Emitter, 1.0f);
    Binary(Emitter, OpMinus);
    Emitter.Jump(JumpAlways, End);
    Emitter.Place(Up);
    Constant(Emitter, 1.0f);
    Binary(Emitter, OpPlus);
    break;
  }
  }
  Emitter.Jump(JumpAlways, End);
  Emitter.Place(Whole);
  Emitter.PlaceCell(X);
  Emitter.Place(End);
}

void Modulo(TCodeEmitter& Emitter, const TArguments& Arguments) {
  const int A = Emitter.NewCell(), B = Emitter.NewCell();
  Emitter.StoreCell(A, Arguments[0]);
  Emitter.StoreCell(B, Arguments[1]);
  Emitter.PlaceCell(A);
  Emitter.PlaceCell(B);
  Integral(
      Emitter,
      [&] {
        Emitter.ReadCell(A);
        Emitter.ReadCell(B);
        Binary(Emitter, OpDivide);
      },
      TRounding::Down);
  Binary(Emitter, OpMultiply);
  Binary(Emitter, OpMinus);
}

void Sign(TCodeEmitter& Emitter, const TArguments& Arguments) {
  const int X = Emitter.NewCell();
  const int NotPositive = Emitter.NewLabel(), Negative = Emitter.NewLabel(), End = Emitter.NewLabel();
  Emitter.StoreCell(X, Arguments[0]);
  Emitter.ReadCell(X);
  Constant(Emitter, 0.0f);
  Emitter.Jump(JumpLessEqual, NotPositive);
  Constant(Emitter, 1.0f);
  Emitter.Jump(JumpAlways, End);
  Emitter.Place(NotPositive);
  Constant(Emitter, 0.0f);
  Emitter.ReadCell(X);
  Emitter.Jump(JumpGreater, Negative);
  Emitter.PlaceCell(X);
  Emitter.Jump(JumpAlways, End);
  Emitter.Place(Negative);
  Constant(Emitter, -1.0f);
  Emitter.Place(End);
}

void Lerp(TCodeEmitter& Emitter, const TArguments& Arguments) {
  const int A = Emitter.NewCell();
  Emitter.StoreCell(A, Arguments[0]);
  Emitter.PlaceCell(A);
  Arguments[1]();
  Emitter.ReadCell(A);
  Binary(Emitter, OpMinus);
  Arguments[2]();
  Binary(Emitter, OpMultiply);
  Binary(Emitter, OpPlus);
}

constexpr TInlineFunction Functions[] = {
    {"min", 2, [](TCodeEmitter& Emitter, const TArguments& Arguments) { Choose(Emitter, Arguments, true); }},
    {"max", 2, [](TCodeEmitter& Emitter, const TArguments& Arguments) { Choose(Emitter, Arguments, false); }},
    {"floor", 1, [](TCodeEmitter& Emitter, const TArguments& Arguments) { Integral(Emitter, Arguments[0], TRounding::Down); }},
    {"ceil", 1, [](TCodeEmitter& Emitter, const TArguments& Arguments) { Integral(Emitter, Arguments[0], TRounding::Up); }},
    {"round", 1, [](TCodeEmitter& Emitter, const TArguments& Arguments) { Integral(Emitter, Arguments[0], TRounding::Nearest); }},
    {"mod", 2, Modulo},
    {"sign", 1, Sign},
    {"lerp", 3, Lerp},
};

} // namespace

const TInlineFunction* FindInlineFunction(const std::string& Name) {
  for (const TInlineFunction& Function : Functions)
    if (Name == Function.Name) return &Function;
  return nullptr;
}

std::vector<std::string> InlineFunctionNames() {
  std::vector<std::string> Names;
  for (const TInlineFunction& Function : Functions) Names.push_back(Function.Name);
  return Names;
}

} // namespace quor::tools
