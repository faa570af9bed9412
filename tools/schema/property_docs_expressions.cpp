// Property documentation of expression code, variables and constants.
#include "tools/schema/property_docs.h"

#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "expr/exp_op_binary.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Expression", {{.Property = "Expression", .Meaning = "the code run each time the command runs"}}},
    {"ExpConstant", {{.Property = "Constant", .Meaning = "the value pushed"}}},
    {"ExpOpBinary",
     {
         {.Property = "Kind",
          .Meaning = "the operation on the two topmost values",
          .Values = {{"plus", OpPlus, "a + b"},
                     {"minus", OpMinus, "a - b"},
                     {"multiply", OpMultiply, "a * b"},
                     {"divide", OpDivide, "a / b"},
                     {"assign", OpAssign, "stores b at the address a"}}},
     }},
    {"ExpPropValue", {{.Property = "Source", .Meaning = "the cell whose value is pushed"}}},
    {"ExpPropPtr", {{.Property = "Target", .Meaning = "the cell whose address is pushed, for assign"}}},
    {"ExpJump",
     {
         {.Property = "Kind",
          .Meaning = "when the jump is taken",
          .Values = {{"always", JumpAlways, "always, popping nothing"},
                     {"less", JumpLess, "a < b, or either is NaN"},
                     {"greater", JumpGreater, "a > b"},
                     {"less-equal", JumpLessEqual, "a <= b, or either is NaN"},
                     {"greater-equal", JumpGreaterEqual, "a >= b"},
                     {"not-equal", JumpNotEqual, "a < b or a > b"},
                     {"equal", JumpEqual, "neither a < b nor a > b"},
                     {"return", JumpReturn, "always, popping the result"}}},
         {.Property = "Destination", .Meaning = "instructions skipped when taken; negative jumps back"},
     }},
    {"DefineVariable", {{.Property = "Value", .Meaning = "the variable, 0 when the project starts"}}},
    {"ExpFuncCall",
     {
         {.Property = "Kind",
          .Meaning = "the function called",
          .Values = {{"sin", FuncSin, "sine, radians"},
                     {"sqrt", FuncSqrt, "square root"},
                     {"cos", FuncCos, "cosine, radians"},
                     {"abs", FuncAbs, "absolute value"},
                     {"rnd", FuncRnd, "random number from 0 up to 1"},
                     {"random", FuncRandom, "base + spread * a random number from -1 up to 1"},
                     {"atan2", FuncAtan2, "angle of (x, y), radians"},
                     {"noise2", FuncNoise2, "two-dimensional noise"},
                     {"noise3", FuncNoise3, "three-dimensional noise"},
                     {"frac", FuncFrac, "x minus its integral part, keeping the sign"},
                     {"exp", FuncExp, "e to the power x"},
                     {"clamp", FuncClamp, "x limited to min..max"},
                     {"tan", FuncTan, "tangent, radians"},
                     {"pow", FuncPow, "base to the power exponent"}}},
     }},
    {"DefineConstant", {{.Property = "Value", .Meaning = "the constant's value"}}},
};

} // namespace

std::span<const TClassDocs> ExpressionClassDocs() { return Tables; }

} // namespace quor::tools
