// Fixture for expression tests: a code list, a variable to read and store, and an empty shared stack.
#pragma once

#include "core/component_manager.h"
#include "expr/define_variable.h"
#include "expr/expression_machine.h"
#include "expr/code_builder.h"
#include "tests/support/fatal_error_capture.h"

namespace quor::test {

class ExpressionTest : public ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    Variable = CreateComponent<TDefineVariable>(&Owner);
    ExpressionStack.Clear();
  }

  // Runs the code written so far and answers what it returned.
  float Run() {
    RunCode(Code);
    return ResultRegister;
  }
  // Well-formed code leaves the shared stack as it found it: empty.
  bool StackAsFound() const { return ExpressionStack.GetCount() == 0; }
  TPropertyRef VariableRef() const { return PropertyRefByName(*Variable, "Value"); }

  TQuorComponentList Owner;
  TDefineVariable* Variable = nullptr;
  TQuorComponentList Code;
  TCodeBuilder Write{Code};
};

} // namespace quor::test
