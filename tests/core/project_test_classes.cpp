// Descriptors and registration of the project test classes.
#include "tests/core/project_test_classes.h"

#include "core/component_manager.h"

namespace quor::test {

// The ids run from 210 to 213, apart from the 202 to 206 that other core tests register; a new
// class here needs one that none of them uses.
QUOR_REGISTER_TEST_CLASS(TEveryType, EveryTypeId);
QUOR_REGISTER_TEST_CLASS(TEightBits, EightBitsId);
QUOR_REGISTER_TEST_CLASS(TNineBits, NineBitsId);
QUOR_REGISTER_TEST_CLASS(TApplicationShape, ApplicationShapeId);

// Declaration order gives the PropIds: the base call comes first, so ObjectId is 0, Float 1 and so
// on up to Code, 14. A line inserted in between moves every later id, so the list in the header
// must change with it.
void TEveryType::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  // The declared default, 1, differs from the member's initializer, 0; the same holds for Integer,
  // with 4 against 0.
  List.AddProperty<&TEveryType::Float>("Float", PropFloat).Default(1.0f);
  List.AddProperty<&TEveryType::Scalar>("Scalar", PropScalar);
  List.AddProperty<&TEveryType::Rect>("Rect", PropRect);
  List.AddProperty<&TEveryType::Color>("Color", PropColor).Default(TColor4{1, 1, 1, 1});
  List.AddProperty<&TEveryType::Text>("Text", PropString);
  List.AddProperty<&TEveryType::Target>("Target", PropComponentRef);
  List.AddProperty<&TEveryType::Integer>("Integer", PropInteger).DefaultInteger(4);
  List.AddProperty<&TEveryType::Watch>("Watch", PropPropertyRef);
  List.AddProperty<&TEveryType::Byte>("Byte", PropByte);
  List.AddProperty<&TEveryType::Position>("Position", PropVector3);
  List.AddProperty<&TEveryType::Items>("Items", PropComponentList);
  List.AddProperty<&TEveryType::Child>("Child", PropComponent);
  List.AddProperty<&TEveryType::Flag>("Flag", PropBoolean).DefaultTrue();
  // Unlike Items, which is declared without a restriction, this list names the class its elements
  // must have.
  List.AddProperty<&TEveryType::Code>("Code", PropExpression).ElementsOf<TQuorParentComponent>();
}

void TEightBits::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TEightBits::A>("A", PropByte);
  List.AddProperty<&TEightBits::B>("B", PropByte);
  // Nine descriptors are declared, ObjectId included, but this one is not persisted, which leaves
  // eight. It stands before C rather than last, so code that mistakenly counted it would misplace
  // C to G.
  List.AddProperty<&TEightBits::Runtime>("Runtime", PropByte).Runtime().DefaultByte(77);
  List.AddProperty<&TEightBits::C>("C", PropByte);
  List.AddProperty<&TEightBits::D>("D", PropByte);
  List.AddProperty<&TEightBits::E>("E", PropByte);
  List.AddProperty<&TEightBits::F>("F", PropByte);
  List.AddProperty<&TEightBits::G>("G", PropByte);
}

void TNineBits::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TNineBits::A>("A", PropByte);
  List.AddProperty<&TNineBits::B>("B", PropByte);
  List.AddProperty<&TNineBits::C>("C", PropByte);
  List.AddProperty<&TNineBits::D>("D", PropByte);
  List.AddProperty<&TNineBits::E>("E", PropByte);
  List.AddProperty<&TNineBits::F>("F", PropByte);
  List.AddProperty<&TNineBits::G>("G", PropByte);
  // H brings the persisted descriptors to nine, one more than TEightBits has, with no runtime one
  // among them.
  List.AddProperty<&TNineBits::H>("H", PropByte);
}

void TApplicationShape::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TApplicationShape::States>("States", PropComponentList);
  List.AddProperty<&TApplicationShape::OnLoaded>("OnLoaded", PropComponentList);
  List.AddProperty<&TApplicationShape::OnUpdate>("OnUpdate", PropComponentList);
  // The two runtime properties stand before Caption, so of seven descriptors five persist, and
  // Caption is the fifth of those though seventh in declaration order.
  List.AddProperty<&TApplicationShape::DeltaTime>("DeltaTime", PropFloat).Runtime();
  List.AddProperty<&TApplicationShape::Time>("Time", PropFloat).Runtime();
  List.AddProperty<&TApplicationShape::Caption>("Caption", PropString);
}

} // namespace quor::test
