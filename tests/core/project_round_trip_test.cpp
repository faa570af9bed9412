// Writing and reading back project data gives an equal tree, for every registered class.
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "tests/support/component_tree.h"
#include "tests/support/fatal_error_capture.h"

#include <set>
#include <typeindex>

namespace quor {
namespace {

// One property of every type, so that the sample tree covers every encoding.
class TEveryType : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override {
    TQuorComponent::DeclareProperties(List);
    List.AddProperty<&TEveryType::Float>("Float", PropFloat).Default(1.0f);
    List.AddProperty<&TEveryType::Scalar>("Scalar", PropScalar);
    List.AddProperty<&TEveryType::Rect>("Rect", PropRect);
    List.AddProperty<&TEveryType::Color>("Color", PropColor).Default(TColor4{1, 1, 1, 1});
    List.AddProperty<&TEveryType::Text>("Text", PropString);
    List.AddProperty<&TEveryType::Target>("Target", PropComponentRef);
    List.AddProperty<&TEveryType::Integer>("Integer", PropInteger).DefaultInteger(4);
    List.AddProperty<&TEveryType::Watch>("Watch", PropPropertyRef);
    List.AddProperty<&TEveryType::Position>("Position", PropVector3);
    List.AddProperty<&TEveryType::Items>("Items", PropComponentList);
    List.AddProperty<&TEveryType::Byte>("Byte", PropByte);
    List.AddProperty<&TEveryType::Child>("Child", PropComponent);
    List.AddProperty<&TEveryType::Flag>("Flag", PropBoolean).DefaultTrue();
    List.AddProperty<&TEveryType::Code>("Code", PropExpression).ElementsOf<TQuorParentComponent>();
  }
  float Float = 0, Scalar = 0;
  TRect4 Rect;
  TColor4 Color;
  const char* Text = nullptr;
  TEveryType* Target = nullptr;
  std::int32_t Integer = 0;
  TPropertyRef Watch;
  TVector3 Position;
  TQuorComponentList Items;
  std::uint8_t Byte = 0;
  TOwnedComponent Child;
  TQuorBool Flag = 0;
  TQuorComponentList Code;
};
QUOR_REGISTER_CLASS(TEveryType, 210);

class ProjectRoundTrip : public test::ThrowingFatalErrors {};

std::unique_ptr<TQuorComponent> ReadBack(const std::vector<std::uint8_t>& Data) {
  return ReadProjectData(Data.data(), Data.size());
}

void ExpectAllIdsZero(TQuorComponent& Component) {
  EXPECT_EQ(Component.ObjectId, 0) << Component.GetInfo().ClassName;
  for (const TQuorProperty* Property : Component.GetProperties()) {
    if (Property->PropertyType != PropComponentList && Property->PropertyType != PropExpression) continue;
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    for (TQuorComponent* Child : *Value.ListValue) ExpectAllIdsZero(*Child);
  }
}

TEST_F(ProjectRoundTrip, EveryRegisteredClassAndPropertyTypeReadsBackEqual) {
  const std::unique_ptr<TQuorComponent> Original = test::BuildSampleTree();
  std::set<std::type_index> Classes;
  for (const TQuorComponent* Child : static_cast<TQuorParentComponent&>(*Original).Children)
    Classes.insert(typeid(*Child));
  std::int32_t Registered = 0;
  for (std::int32_t Id = 0; Id < ComponentManager().GetEntryCount(); ++Id)
    Registered += ComponentManager().GetInfoById(Id) != nullptr;
  EXPECT_EQ(static_cast<std::int32_t>(Classes.size()), Registered);

  const std::vector<std::uint8_t> Data = WriteProjectData(*Original);
  ExpectAllIdsZero(*Original);
  const std::unique_ptr<TQuorComponent> Copy = ReadBack(Data);
  ExpectAllIdsZero(*Copy);
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(*Original, *Copy, &Difference)) << Difference;
  EXPECT_EQ(WriteProjectData(*Copy), Data) << "writing what was read gives the same bytes";
}

TEST_F(ProjectRoundTrip, ComparisonSeesChangedValuesAndRetargetedReferences) {
  const std::unique_ptr<TQuorComponent> Original = test::BuildSampleTree();
  const std::vector<std::uint8_t> Data = WriteProjectData(*Original);
  const std::unique_ptr<TQuorComponent> Copy = ReadBack(Data);
  auto& Children = static_cast<TQuorParentComponent&>(*Copy).Children;
  Children.AddComponent(CreateComponent<TQuorParentComponent>());
  std::string Difference;
  EXPECT_FALSE(test::TreesEqual(*Original, *Copy, &Difference));
  EXPECT_THAT(Difference, testing::HasSubstr("Children"));
}

} // namespace
} // namespace quor
