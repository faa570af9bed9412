// Registration of the test ship beyond the engine's class ids.
#include "tests/support/test_ship.h"

#include "core/component_manager.h"

namespace quor::test {

// Each call ties a member to its name in projects and its property type, with a default where one
// is given, and the registration at the end makes the class known under its id. The base class
// declares its properties first, and the order of the calls matters because persisted properties
// are identified with their order in project data.
void TTestShip::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TTestShip::Speed>("Speed", PropFloat).Default(1.5f);
  List.AddProperty<&TTestShip::Shade>("Shade", PropScalar).Default(1.0f);
  List.AddProperty<&TTestShip::Box>("Box", PropRect);
  List.AddProperty<&TTestShip::Tint>("Tint", PropColor).Default(TColor4{1, 1, 1, 1});
  List.AddProperty<&TTestShip::Caption>("Caption", PropString);
  List.AddProperty<&TTestShip::Counter>("Counter", PropComponentRef);
  List.AddProperty<&TTestShip::Count>("Count", PropInteger).DefaultInteger(3);
  List.AddProperty<&TTestShip::Watch>("Watch", PropPropertyRef);
  List.AddProperty<&TTestShip::Position>("Position", PropVector3);
  List.AddProperty<&TTestShip::Parts>("Parts", PropComponentList);
  List.AddProperty<&TTestShip::Level>("Level", PropByte);
  List.AddProperty<&TTestShip::Cargo>("Cargo", PropComponent);
  List.AddProperty<&TTestShip::Visible>("Visible", PropBoolean).DefaultTrue();
  List.AddProperty<&TTestShip::OnUpdate>("OnUpdate", PropExpression);
  // Time is marked as runtime-only, which sets it apart from the persisted properties above.
  List.AddProperty<&TTestShip::Time>("Time", PropFloat).Runtime();
}

} // namespace quor::test

namespace {
using TTestShip = quor::test::TTestShip;
// The alias above lets the macro take the class by its unqualified name outside the quor
// namespaces.
QUOR_REGISTER_TEST_CLASS(TTestShip, 201);
} // namespace
