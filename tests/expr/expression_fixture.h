// Fixture for expression tests: a code list, a variable to read and store, an empty shared stack, and
// a component with one property of each kind that code may read or store into.
#pragma once

#include "core/component_manager.h"
#include "expr/define_variable.h"
#include "expr/expression_machine.h"
#include "expr/code_builder.h"
#include "tests/support/fatal_error_capture.h"

namespace quor::test {

class TCellsOfEveryKind : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override {
    TQuorComponent::DeclareProperties(List);
    List.AddProperty<&TCellsOfEveryKind::Count>("Count", PropInteger);
    List.AddProperty<&TCellsOfEveryKind::Flag>("Flag", PropBoolean);
    List.AddProperty<&TCellsOfEveryKind::Level>("Level", PropByte);
    List.AddProperty<&TCellsOfEveryKind::Position>("Position", PropVector3);
    List.AddProperty<&TCellsOfEveryKind::Color>("Color", PropColor);
    List.AddProperty<&TCellsOfEveryKind::Caption>("Caption", PropString);
    List.AddProperty<&TCellsOfEveryKind::Other>("Other", PropComponentRef);
    List.AddProperty<&TCellsOfEveryKind::Items>("Items", PropComponentList);
  }
  std::int32_t Count = 0;
  TQuorBool Flag = 0;
  std::uint8_t Level = 0;  // right beside Flag: a byte cell's neighbour
  TVector3 Position;
  TColor4 Color;
  const char* Caption = nullptr;
  TQuorComponent* Other = nullptr;
  TQuorComponentList Items;
};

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
