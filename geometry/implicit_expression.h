// TImplicitExpression: an implicit function computed by expression code from the point X, Y, Z.
#pragma once

#include "geometry/implicit_function.h"

namespace quor {

class TImplicitExpression : public TImplicitFunction {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Stores the point, runs the code and answers the result register: code that never returns
  // answers whatever the register held before.
  float FunctionValue(float X, float Y, float Z) override;

  TQuorComponentList Expression;
  // The point being evaluated, for the code to read.
  float X = 0, Y = 0, Z = 0;
};

} // namespace quor
