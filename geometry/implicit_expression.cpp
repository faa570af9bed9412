// The expression-defined implicit function.
#include "geometry/implicit_expression.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

// Passes each point, already moved by Offset when it comes through Evaluate, to expression code by
// way of the component's own fields, and takes the answer from ResultRegister.
void TImplicitExpression::DeclareProperties(TQuorPropertyList& List) {
  TImplicitFunction::DeclareProperties(List);
  List.AddProperty<&TImplicitExpression::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TImplicitExpression::X>("X", PropFloat).Runtime();
  List.AddProperty<&TImplicitExpression::Y>("Y", PropFloat).Runtime();
  List.AddProperty<&TImplicitExpression::Z>("Z", PropFloat).Runtime();
}

float TImplicitExpression::FunctionValue(float PointX, float PointY, float PointZ) {
  // The fields must be set before RunCode, or the code would compute with the previous point.
  X = PointX;
  Y = PointY;
  Z = PointZ;
  RunCode(Expression);
  return ResultRegister;
}

QUOR_REGISTER_CLASS(TImplicitExpression);

} // namespace quor
