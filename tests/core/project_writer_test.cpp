// Writing project data: the exact bytes of a small tree, the limits of the format and its refusals.
#include "core/component_manager.h"
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/text_pool.h"
#include "platform/platform.h"
#include "tests/core/project_test_classes.h"
#include "tests/support/component_tree.h"
#include "tests/support/fatal_error_capture.h"
#include "tests/support/raw_project.h"

#include <functional>
#include <string>

namespace quor {
namespace {

using test::TEveryType;

// Builds small component trees, writes them with WriteProjectData and checks the result in three
// ways: against expected bytes, by reading the data back and comparing trees, or by the fatal
// error that stops the write. Object ids are temporary state in the tree itself: a write numbers
// what references point to and puts the ids back to zero, also when it refuses. The packing test
// goes one step further and appends the data to the player executable. Fatal errors are thrown as
// exceptions here, so one test can go through many refusals in a row.
class ProjectWriter : public test::ThrowingFatalErrors {};

TEST_F(ProjectWriter, WritesPresenceBitsCountsAndValueStreams) {
  TQuorParentComponent Root;
  auto* Application = CreateComponent<test::TApplicationShape>(&Root.Children);
  Application->Caption = InternText("Demo");
  Application->Time = 5;  // runtime-only: never written
  CreateComponent<TQuorParentComponent>(&Application->OnLoaded);
  auto* Pointer = CreateComponent<TEveryType>(&Root.Children);
  auto* Target = CreateComponent<TEveryType>(&Root.Children);
  Pointer->Target = Target;
  Pointer->Flag = 0;  // differs from its default true
  Target->Integer = 4;  // equals its default: left out

  test::TRawProject Expected;
  // Bit N of the presence bytes stands for the Nth persisted property. The application's 0x14 is
  // bits 2 and 4, OnLoaded and Caption, since the runtime-only DeltaTime and Time take no bit; the
  // 0x01 after it counts the one component in OnLoaded. TEveryType has 15 properties and so needs
  // two bytes: 0x40 is bit 6, Target, and 0x20 in the second byte is bit 13, Flag. The referenced
  // component has just bit 0, its ObjectId. The values follow the whole tree, grouped by type.
  Expected.Bytes({0x00, 0x02, 0x03, test::ApplicationShapeId, 0x14, 0x01, 0x00, 0x00})
      .Bytes({test::EveryTypeId, 0x40, 0x20, test::EveryTypeId, 0x01, 0x00})
      .Text("Demo")
      .Int32(PropComponentRef, 1)
      .Int32(PropInteger, 1)
      .Value(PropBoolean, {0});
  EXPECT_EQ(WriteProjectData(Root), Expected.Block());
  EXPECT_EQ(Target->ObjectId, 0) << "ids are given only while writing";
}

TEST_F(ProjectWriter, TheLimitsOfTheFormatThemselvesFit) {
  TQuorParentComponent Root;
  // Starts at 1 to leave room for the component with the longest text, which brings the list to
  // exactly MaxListCount.
  for (int I = 1; I < MaxListCount; ++I) CreateComponent<TQuorParentComponent>(&Root.Children);
  CreateComponent<TEveryType>(&Root.Children)->Text = InternText(std::string(MaxTextLength, 'x'));
  const std::vector<std::uint8_t> Data = WriteProjectData(Root);
  const auto Copy = ReadProjectData(Data.data(), Data.size());
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(Root, *Copy, &Difference)) << Difference;
}

// A tree the writer must refuse, with a part of the message it must give. Tree is a function, so
// each tree is built when its case runs and freed before the next one.
struct TRefusal {
  const char* Name;
  // Builds a tree that the format cannot hold.
  std::function<std::unique_ptr<TQuorComponent>()> Tree;
  const char* Fragment;
};

// A root with Count children of class TEveryType, which lets Fill cast its argument back to that
// class. The caller owns the root.
std::unique_ptr<TQuorComponent> ParentWith(int Count, const std::function<void(TQuorComponent&)>& Fill = {}) {
  auto* Root = CreateComponent<TQuorParentComponent>();
  for (int I = 0; I < Count; ++I) {
    TQuorComponent* Child = CreateComponent<TEveryType>(&Root->Children);
    // Calling an empty std::function throws, so the default Fill has to be skipped.
    if (Fill) Fill(*Child);
  }
  return std::unique_ptr<TQuorComponent>(Root);
}

// Two components, the first watching a property of the second.
std::unique_ptr<TQuorComponent> Watching(const std::function<TPropertyRef(TEveryType& Target)>& Watch) {
  auto Root = ParentWith(2);
  auto& Children = dynamic_cast<TQuorParentComponent&>(*Root).Children;
  // Watch gets the second child, so the reference it makes can stay inside the tree and fail for
  // its property or index alone.
  dynamic_cast<TEveryType&>(*Children.Get(0)).Watch = Watch(dynamic_cast<TEveryType&>(*Children.Get(1)));
  return Root;
}

const TQuorProperty* Named(const TQuorComponent& Component, const char* Name) {
  return Component.GetProperties().FindByName(Name);
}

TEST_F(ProjectWriter, RefusesWhatTheFormatCannotHold) {
  // Static, so the lambda without captures below can name it, and it outlives each tree that
  // points to it.
  static TEveryType Outside;
  const std::string LongText(MaxTextLength, 'y');
  const TRefusal Cases[] = {
      {"list too long", [] { return ParentWith(MaxListCount + 1); }, "holds 256 components; project data holds at most 255"},
      {"text too long",
       [] { return ParentWith(1, [](TQuorComponent& C) { dynamic_cast<TEveryType&>(C).Text = InternText(std::string(256, 'x')); }); },
       "holds a text of 256 bytes"},
      {"value stream too large",
       [&LongText] {
         auto* Root = CreateComponent<TQuorParentComponent>();
         // 256 texts of the greatest length take 256 bytes each in the stream: 65,536, one more
         // than fits. They are split over two parents because 256 children in one list would be
         // refused for the list's length instead.
         for (int Half = 0; Half < 2; ++Half) {
           auto* Part = CreateComponent<TQuorParentComponent>(&Root->Children);
           for (int I = 0; I < 128; ++I) CreateComponent<TEveryType>(&Part->Children)->Text = InternText(LongText);
         }
         return std::unique_ptr<TQuorComponent>(Root);
       },
       "holds 65536 bytes of PropString values; project data holds at most 65,535"},
      {"reference leaving the tree",
       [] { return ParentWith(2, [](TQuorComponent& C) { dynamic_cast<TEveryType&>(C).Target = &Outside; }); },
       "Property Target of TEveryType refers to a component outside the project tree"},
      {"property reference beyond a list's one cell",
       [] { return Watching([](TEveryType& T) { return TPropertyRef{&T, Named(T, "Items"), 1}; }); },
       "refers to element 1, outside its property"},
      {"property reference beyond its cells",
       [] { return Watching([](TEveryType& T) { return TPropertyRef{&T, Named(T, "Position"), 3}; }); },
       "refers to element 3, outside its property"},
      {"property of another class",
       [] {
         return Watching([](TEveryType& T) {
           // Static, so the component still exists when the writer examines the descriptor taken
           // from it.
           static TQuorParentComponent Other;
           return TPropertyRef{&T, Named(Other, "Children"), 0};
         });
       },
       "names no property of the component it refers to"},
      {"property without a component",
       [] { return Watching([](TEveryType& T) { return TPropertyRef{nullptr, Named(T, "Position"), 0}; }); },
       "names a property but no component"},
      {"nesting too deep",
       [] {
         auto* Root = CreateComponent<TQuorParentComponent>();
         TQuorParentComponent* Level = Root;
         // The root is a level too, so MaxNestingDepth components below it make one level too
         // many.
         for (int I = 0; I < MaxNestingDepth; ++I) Level = CreateComponent<TQuorParentComponent>(&Level->Children);
         return std::unique_ptr<TQuorComponent>(Root);
       },
       "deeper than 1000 levels"},
  };
  for (const TRefusal& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Kept until the end of the pass, because the ids are checked in the same tree after the write
    // has failed.
    const std::unique_ptr<TQuorComponent> Tree = Case.Tree();
    EXPECT_FATAL(WriteProjectData(*Tree), Case.Fragment);
    EXPECT_TRUE(test::AllObjectIdsZero(*Tree)) << "ids are reset after a refusal too";
  }
}

TEST_F(ProjectWriter, PackingAppendsTheDataAndItsSizeAndReplacesAnEarlierProject) {
  // Needs the player to be built already; it serves as an executable with no project appended.
  const std::vector<std::uint8_t> Player = Platform().ReadWholeFile(QUOR_BUILD_DIR "/quor-player");
  EXPECT_FALSE(HasAppendedProject(Player));
  TQuorParentComponent First, Second;
  // Makes the second project differ from the empty first one, so a leftover of the first would
  // show in the comparison.
  CreateComponent<TEveryType>(&Second.Children);
  const std::vector<std::uint8_t> Game = PackProject(Player, WriteProjectData(First));
  EXPECT_TRUE(HasAppendedProject(Game));
  const std::vector<std::uint8_t> Data = WriteProjectData(Second);
  const std::vector<std::uint8_t> Repacked = PackProject(Game, Data);
  // Measured against Player, not Game: the first project must be gone, leaving the new data and
  // its 4-byte size. This must stop the test on failure, since std::equal below would read past
  // the end of a shorter Repacked.
  ASSERT_EQ(Repacked.size(), Player.size() + Data.size() + 4);
  EXPECT_TRUE(std::equal(Player.begin(), Player.end(), Repacked.begin()));
  const auto Read = ReadPackedProject(Repacked);
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(Second, *Read, &Difference)) << Difference;
}

} // namespace
} // namespace quor
