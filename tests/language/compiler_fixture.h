// Fixture for compiler tests: named variables, a constant and a ship, and runs through the machine.
#pragma once

#include "core/component_manager.h"
#include "expr/define_constant.h"
#include "expr/expression_machine.h"
#include "tests/support/test_ship.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/language/code_components.h"
#include "tools/language/expression_compiler.h"
#include "tools/language/local_variables.h"
#include "tools/format/source_file.h"

namespace quor::test {

class CompilerTest : public ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    for (const char* Name : {"A", "B", "I", "X"}) Names[Name] = CreateComponent<TDefineVariable>(&Owner);
    auto* Constant = CreateComponent<TDefineConstant>(&Owner);
    Constant->Value = 2;
    Names["K"] = Constant;
    Ship = CreateComponent<TTestShip>(&Owner);
    Names["Ship"] = Ship;
    ExpressionStack.Clear();
  }

  tools::TCode Compile(const std::string& Text, TQuorComponent* This = nullptr) const {
    const tools::TSourceFile File("code", Text);
    const tools::TExpressionSource Source{File.GetText(), [&](std::size_t Offset) { return File.Locate(Offset); }};
    return tools::CompileExpression(Source, Names, This, &Locals);
  }

  // Compiles and runs Text once; answers the result register, and checks the stack is as found.
  float Run(const std::string& Text, TQuorComponent* This = nullptr) {
    TQuorComponentList Code;
    tools::AppendCodeComponents(Compile(Text, This), Code);
    ResultRegister = -12345.0f;
    RunCode(Code);
    EXPECT_EQ(ExpressionStack.GetCount(), 0) << Text;
    return ResultRegister;
  }

  float& Variable(const char* Name) { return static_cast<TDefineVariable*>(Names[Name])->Value; }

  TQuorComponentList Owner;
  tools::TComponentNames Names;
  // Where the local variables of compiled code go.
  mutable TQuorComponentList LocalVariables;
  mutable tools::TVariablesInList Locals{LocalVariables};
  TTestShip* Ship = nullptr;
};

} // namespace quor::test
