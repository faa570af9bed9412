// Writing and reading back project data gives an equal tree, for every registered class.
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/component_manager.h"
#include "core/project_format.h"
#include "core/quor_parent_component.h"
#include "tests/core/project_test_classes.h"
#include "tests/support/component_tree.h"
#include "tests/support/fatal_error_capture.h"

#include <functional>
#include <set>
#include <typeindex>

namespace quor {
namespace {

using test::TEveryType;

// Writes a sample tree, reads it back and compares both the trees and the bytes. That proves
// little unless the sample is complete and the comparison is sharp, so the first test also checks
// that the sample covers the registered classes and value streams, and the second changes copies
// to see that TreesEqual notices.
class ProjectRoundTrip : public test::ThrowingFatalErrors {};

std::unique_ptr<TQuorComponent> ReadBack(const std::vector<std::uint8_t>& Data) {
  return ReadProjectData(Data.data(), Data.size());
}

TEST_F(ProjectRoundTrip, EveryRegisteredClassAndPropertyTypeReadsBackEqual) {
  const std::unique_ptr<TQuorComponent> Original = test::BuildSampleTree();
  std::set<std::type_index> Classes;
  // Only direct children of the root are counted, so a newly registered class needs a sample at
  // this level.
  for (const TQuorComponent* Child : dynamic_cast<TQuorParentComponent&>(*Original).Children)
    Classes.insert(typeid(*Child));
  std::int32_t Registered = 0;
  // Ids may have gaps, for which GetInfoById gives null; those are not counted.
  for (std::int32_t Id = 0; Id < ComponentManager().GetEntryCount(); ++Id)
    Registered += ComponentManager().GetInfoById(Id) != nullptr;
  EXPECT_EQ(static_cast<std::int32_t>(Classes.size()), Registered);

  const std::vector<std::uint8_t> Data = WriteProjectData(*Original);
  EXPECT_TRUE(test::AllObjectIdsZero(*Original));
  const std::uint8_t* Footer = Data.data() + Data.size() - ProjectFooterSize;
  for (int Type = 0; Type < PropTypeCount; ++Type) {
    const auto Code = static_cast<TPropertyType>(Type);
    if (!HasValueStream(Code)) continue;
    // Each type has a two-byte size in the footer. It is zero only when both bytes are, and then
    // the sample has no value of that type.
    EXPECT_NE(Footer[2 * Type] | Footer[2 * Type + 1], 0) << PropertyTypeName(Code);
  }
  const std::unique_ptr<TQuorComponent> Copy = ReadBack(Data);
  EXPECT_TRUE(test::AllObjectIdsZero(*Copy));
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(*Original, *Copy, &Difference)) << Difference;
  // Equal bytes also show differences that the tree comparison might overlook.
  EXPECT_EQ(WriteProjectData(*Copy), Data) << "writing what was read gives the same bytes";
}

TEST_F(ProjectRoundTrip, TheComparisonSeesValuesReferencesAndStructure) {
  const std::unique_ptr<TQuorComponent> Original = test::BuildSampleTree();
  const std::vector<std::uint8_t> Data = WriteProjectData(*Original);
  const std::pair<const char*, std::function<void(TEveryType&)>> Changes[] = {
      {".Float", [](TEveryType& Every) { Every.Float += 1; }},
      {".Target", [](TEveryType& Every) { Every.Target = nullptr; }},
      {".Watch", [](TEveryType& Every) { ++Every.Watch.Index; }},
      {".Items[0]",
       [](TEveryType& Every) {
         delete Every.Items.Get(0);
         CreateComponent<test::TEightBits>(&Every.Items);
       }},
  };
  for (const auto& [Where, Change] : Changes) {
    // Each change gets a fresh copy, so the reported difference can come only from that change.
    const std::unique_ptr<TQuorComponent> Copy = ReadBack(Data);
    for (TQuorComponent* Child : dynamic_cast<TQuorParentComponent&>(*Copy).Children)
      if (auto* Every = dynamic_cast<TEveryType*>(Child)) Change(*Every);
    std::string Difference;
    EXPECT_FALSE(test::TreesEqual(*Original, *Copy, &Difference)) << Where;
    EXPECT_THAT(Difference, testing::HasSubstr(Where));
  }
}

} // namespace
} // namespace quor
