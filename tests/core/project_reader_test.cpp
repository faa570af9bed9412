// Reading project data: presence bits, value decoding, references, and every refusal of damaged data.
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "tests/core/project_test_classes.h"
#include "tests/support/raw_project.h"
#include "tests/support/component_tree.h"
#include "tests/support/fatal_error_capture.h"

#include <functional>

namespace quor {
namespace {

using test::TEveryType;
using test::TRawProject;

// Builds project data by hand, reads it and checks either the resulting tree or the fatal error.
// The main stream holds class ids, presence bytes and list counts, with the elements of a list
// right behind its count; the values lie in a separate stream for each property type. Within one
// stream the order of the values must follow the order in which the tree is read, while the order
// between streams is free. The accepted cases go through Read and then Child, and the damaged ones
// are a table of functions that each build one block.
class ProjectReader : public test::ThrowingFatalErrors {};

// The bytes are gone once this returns while the tree lives on, so tests that look at a text such
// as Caption rely on the tree not pointing into them.
std::unique_ptr<TQuorComponent> Read(const TRawProject& Project) {
  const std::vector<std::uint8_t> Data = Project.Block();
  return ReadProjectData(Data.data(), Data.size());
}

// A parent whose children are exactly the components in Children, for reading several at once.
TQuorComponentList& ChildrenOf(TQuorComponent& Root) {
  auto* Parent = dynamic_cast<TQuorParentComponent*>(&Root);
  EXPECT_NE(Parent, nullptr);
  return Parent->Children;
}

template <class T>
T& Child(TQuorComponent& Root, std::int32_t Index) {
  auto* Found = dynamic_cast<T*>(ChildrenOf(Root).Get(Index));
  EXPECT_NE(Found, nullptr) << "child " << Index;
  return *Found;
}

const TQuorProperty* PropertyOf(const TQuorComponent& Component, const char* Name) {
  return Component.GetProperties().FindByName(Name);
}

TEST_F(ProjectReader, PresenceBitsFillWholeBytesAndSkipRuntimeOnlyDescriptors) {
  TRawProject Project;
  // Class id 0 is the parent component. Its presence bit 0 is ObjectId and bit 1 is Children, so
  // 0x02 announces the list and 0x03 is its count.
  Project.Bytes({0x00, 0x02, 0x03})
      .Bytes({test::NineBitsId, 0xFE, 0x01})  // A to H present: the ninth bit opens a second byte
      .Bytes({test::EightBitsId, 0x88})       // C (after the runtime-only byte) and G
      .Bytes({test::NineBitsId, 0x00, 0x00})
      .Value(PropByte, {1, 2, 3, 4, 5, 6, 7, 8, 30, 70});
  const auto Root = Read(Project);
  ASSERT_EQ(ChildrenOf(*Root).GetCount(), 3);
  const auto& Nine = Child<test::TNineBits>(*Root, 0);
  EXPECT_EQ(std::vector<int>({Nine.A, Nine.B, Nine.C, Nine.D, Nine.E, Nine.F, Nine.G, Nine.H}),
            std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
  const auto& Eight = Child<test::TEightBits>(*Root, 1);
  EXPECT_EQ(Eight.C, 30);
  EXPECT_EQ(Eight.G, 70);
  EXPECT_EQ(Eight.Runtime, 77) << "runtime-only values are never read";
  EXPECT_EQ(Eight.A + Eight.B + Eight.D + Eight.E + Eight.F, 0);
  EXPECT_EQ(Child<test::TNineBits>(*Root, 2).H, 0);
}

TEST_F(ProjectReader, ValuesDecodeFromTheirTypeStreams) {
  TRawProject Project;
  // Bits count from the lowest. 0xBE leaves out bit 0, ObjectId, and bit 6, Target; 0x26 sets bits
  // 1, 2 and 5 of the second byte.
  Project.Bytes({test::EveryTypeId, 0xBE, 0x26})  // Float Scalar Rect Color Text Integer; Byte Position Flag
      .Float(PropFloat, -2.5f)
      .Value(PropScalar, {255})
      .Float(PropRect, 1).Float(PropRect, 2).Float(PropRect, 3).Float(PropRect, 4)
      .Value(PropColor, {255, 0, 128, 255})
      .Text("")
      .Int32(PropInteger, -7)
      .Value(PropByte, {200})
      .Float(PropVector3, 0.5f).Float(PropVector3, -1).Float(PropVector3, 8)
      .Value(PropBoolean, {7});
  const auto Root = Read(Project);
  const auto* Every = dynamic_cast<TEveryType*>(Root.get());
  ASSERT_NE(Every, nullptr);
  EXPECT_EQ(Every->Float, -2.5f);
  EXPECT_EQ(Every->Scalar, 1.0f);
  EXPECT_EQ(Every->Rect, (TRect4{1, 2, 3, 4}));
  EXPECT_EQ(Every->Color, (TColor4{1.0f, 0.0f, 128.0f / 255.0f, 1.0f}));
  EXPECT_EQ(Every->Text, nullptr) << "an empty text reads as none";
  EXPECT_EQ(Every->Integer, -7);
  EXPECT_EQ(Every->Byte, 200);
  EXPECT_EQ(Every->Position, (TVector3{0.5f, -1, 8}));
  EXPECT_EQ(Every->Flag, 7) << "booleans keep the stored byte";
}

TEST_F(ProjectReader, ScalarBytesAreDividedBy255) {
  for (const int Byte : {0, 1, 51, 128, 254, 255}) {
    TRawProject Project;
    // Presence 0x04 is Scalar alone. The comparison below is exact, so 51 has to give the very
    // float of 51 / 255; multiplying by a rounded 1 / 255 could miss it by the last bit.
    Project.Bytes({test::EveryTypeId, 0x04, 0x00}).Value(PropScalar, {static_cast<std::uint8_t>(Byte)});
    const auto Root = Read(Project);
    EXPECT_EQ(dynamic_cast<TEveryType&>(*Root).Scalar, static_cast<float>(Byte) / 255.0f) << Byte;
  }
}

TEST_F(ProjectReader, ReferencesResolveForwardsAndByPropId) {
  // TEveryType presence: Target is bit 6 of the first byte, Watch bit 0 of the second.
  TRawProject Project;
  // Four children follow. The referenced one, with id 3, comes last, so the references of the
  // first three can only be resolved after it has been read.
  Project.Bytes({0x00, 0x02, 0x04});
  Project.Bytes({test::EveryTypeId, 0x40, 0x01}).Int32(PropComponentRef, 3);  // forward references
  // A property reference is a component id, then a PropId and a cell index. Here that is component
  // 3, PropId 10, which is Position, and cell 1.
  Project.Int32(PropPropertyRef, 3).Value(PropPropertyRef, {10, 1});
  // Id 0 stands for no component. The property is then null as well, but the stored index 2 is
  // kept.
  Project.Bytes({test::EveryTypeId, 0x00, 0x01}).Int32(PropPropertyRef, 0).Value(PropPropertyRef, {10, 2});
  // Id 2 lies below the highest id in use, 3, so it reads as null. An id beyond the table is a
  // fatal error instead, as the damaged cases show.
  Project.Bytes({test::EveryTypeId, 0x40, 0x01}).Int32(PropComponentRef, 2);  // no component has id 2
  // The component exists and is kept; only its unknown property becomes null.
  Project.Int32(PropPropertyRef, 3).Value(PropPropertyRef, {99, 0});          // nor PropId 99
  Project.Bytes({test::EveryTypeId, 0x01, 0x00}).Int32(PropInteger, 3);
  const auto Root = Read(Project);
  auto& Target = Child<TEveryType>(*Root, 3);
  const auto& Forward = Child<TEveryType>(*Root, 0);
  EXPECT_EQ(Forward.Target, &Target);
  EXPECT_EQ(Forward.Watch, (TPropertyRef{&Target, PropertyOf(Target, "Position"), 1}));
  EXPECT_EQ(Child<TEveryType>(*Root, 1).Watch, (TPropertyRef{nullptr, nullptr, 2}));
  const auto& Missing = Child<TEveryType>(*Root, 2);
  EXPECT_EQ(Missing.Target, nullptr);
  EXPECT_EQ(Missing.Watch, (TPropertyRef{&Target, nullptr, 0}));
  EXPECT_EQ(Target.ObjectId, 0) << "ids are only used while reading";
}

TEST_F(ProjectReader, ReferencesMayNameAPropertyOfAnyType) {
  // Watch of a component to its own integer, text, byte, list, owned child and boolean.
  for (const std::uint8_t PropId : {7, 5, 9, 11, 12, 13}) {
    TRawProject Project;
    // Presence 0x01, 0x01 is ObjectId and Watch. PropIds follow the declaration order with
    // ObjectId at 0, so 7 is Integer, 5 Text, 9 Byte, 11 Items, 12 Child and 13 Flag.
    Project.Bytes({test::EveryTypeId, 0x01, 0x01}).Int32(PropInteger, 1).Int32(PropPropertyRef, 1).Value(PropPropertyRef, {PropId, 0});
    const auto Root = Read(Project);
    const auto& Every = dynamic_cast<const TEveryType&>(*Root);
    EXPECT_EQ(Every.Watch, (TPropertyRef{Root.get(), Root->GetProperties().GetPropertyById(PropId), 0})) << int(PropId);
  }
}

TEST_F(ProjectReader, ALaterComponentTakesOverAnIdAndEveryIdEndsAtZero) {
  TRawProject Project;
  Project.Bytes({0x00, 0x02, 0x03});
  Project.Bytes({test::EveryTypeId, 0x01, 0x00}).Int32(PropInteger, 3);
  Project.Bytes({test::EveryTypeId, 0x01, 0x00}).Int32(PropInteger, 3);
  // 0x41 is ObjectId and Target. The integer stream now holds 3, 3 and -5, one id for each child
  // in order.
  Project.Bytes({test::EveryTypeId, 0x41, 0x00}).Int32(PropInteger, -5).Int32(PropComponentRef, 3);
  const auto Root = Read(Project);
  EXPECT_EQ(Child<TEveryType>(*Root, 2).Target, &Child<TEveryType>(*Root, 1));
  // Clearing only the components that can still be found by id would miss the first child, whose
  // id went to the second.
  EXPECT_TRUE(test::AllObjectIdsZero(*Root)) << "also the id taken over and the negative one";
}

TEST_F(ProjectReader, PropertyReferencesMayNameTheCellOfAnInteger) {
  // Expression code reads an integer's bits as a float, so the reference is kept; the writer too.
  TRawProject Project;
  Project.Bytes({test::EveryTypeId, 0x01, 0x01}).Int32(PropInteger, 1);
  Project.Int32(PropPropertyRef, 1).Value(PropPropertyRef, {7, 0});
  const auto Root = Read(Project);
  auto& Every = dynamic_cast<TEveryType&>(*Root);
  EXPECT_EQ(Every.Watch, (TPropertyRef{&Every, PropertyOf(Every, "Integer"), 0}));
  // Reading has set the id back to 0, so the writer has to number the component anew for its
  // reference to itself to survive.
  const std::vector<std::uint8_t> Written = WriteProjectData(*Root);
  const auto Again = ReadProjectData(Written.data(), Written.size());
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(*Root, *Again, &Difference)) << Difference;
}

TEST_F(ProjectReader, FooterEntriesOfListTypesAreIgnored) {
  TRawProject Project;
  Project.Bytes({0x00, 0x02, 0x01, test::EveryTypeId, 0x02, 0x00}).Float(PropFloat, 9);
  const auto Plain = Read(Project);
  // These types have no value stream. Were their sizes counted when the streams are located, the
  // Float value would be looked for in the wrong place.
  Project.IgnoredFooterSizes[PropComponentList] = 5;
  Project.IgnoredFooterSizes[PropComponent] = 11;
  Project.IgnoredFooterSizes[PropExpression] = 65535;
  const auto WithEntries = Read(Project);
  std::string Difference;
  EXPECT_TRUE(test::TreesEqual(*Plain, *WithEntries, &Difference)) << Difference;
  EXPECT_EQ(Child<TEveryType>(*WithEntries, 0).Float, 9);
}

TEST_F(ProjectReader, AnEmptyListDiffersFromAnAbsentOneOnlyInItsBit) {
  TRawProject Project;
  // The first child has its Children bit set and a count of 0; the second has presence 0x00 and no
  // count at all.
  Project.Bytes({0x00, 0x02, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00});
  const auto Root = Read(Project);
  const auto& Present = Child<TQuorParentComponent>(*Root, 0);
  const auto& Absent = Child<TQuorParentComponent>(*Root, 1);
  EXPECT_EQ(Present.Children.GetCount(), 0);
  EXPECT_EQ(Absent.Children.GetCount(), 0);
  EXPECT_TRUE(Present.Changed) << "a present list is set, which marks the change";
  EXPECT_FALSE(Absent.Changed);
}

TEST_F(ProjectReader, ReadsTheApplicationExampleLayout) {
  // A root with seven children, the first shaped like an application with ObjectId, OnLoaded
  // and Caption present (byte 15 hexadecimal); its OnLoaded count follows in the main stream.
  TRawProject Project;
  // 0x15 sets bits 0, 2 and 4. Caption is bit 4 because the runtime-only DeltaTime and Time before
  // it take none. The 0x01 is the OnLoaded count, and 0x00, 0x00 is its one element, an empty
  // parent.
  Project.Bytes({0x00, 0x02, 0x07, test::ApplicationShapeId, 0x15, 0x01, 0x00, 0x00});
  // The other six of the seven children, each an empty parent.
  for (int I = 0; I < 6; ++I) Project.Bytes({0x00, 0x00});
  Project.Int32(PropInteger, 12).Text("Caption");
  const auto Root = Read(Project);
  ASSERT_EQ(ChildrenOf(*Root).GetCount(), 7);
  const auto& Application = Child<test::TApplicationShape>(*Root, 0);
  EXPECT_EQ(Application.OnLoaded.GetCount(), 1);
  EXPECT_EQ(Application.States.GetCount() + Application.OnUpdate.GetCount(), 0);
  EXPECT_STREQ(Application.Caption, "Caption");
  EXPECT_EQ(Application.ObjectId, 0);
}

struct TDamagedCase {
  const char* Name;
  // Builds the bytes when the case runs, so that a failure while building is reported under the
  // name of its case.
  std::function<std::vector<std::uint8_t>()> Data;
  const char* Fragment;
};

std::vector<std::uint8_t> Block(const std::function<void(TRawProject&)>& Fill) {
  TRawProject Project;
  Fill(Project);
  return Project.Block();
}

// An EveryType root whose Target names id Target, plus a parent child with ObjectId 1.
std::vector<std::uint8_t> TargetingParent() {
  return Block([](TRawProject& P) {
    // 0x40 is Target and 0x08 is Items, followed by a count of 1 and a parent whose presence byte
    // 0x01 holds only its ObjectId. The reference therefore finds a component, but one of a class
    // that Target refuses.
    P.Bytes({test::EveryTypeId, 0x40, 0x08, 0x01, 0x00, 0x01}).Int32(PropComponentRef, 1).Int32(PropInteger, 1);
  });
}

// Gives Levels parents with one child each and an empty parent inside the last, so the tree is
// Levels + 1 components deep.
std::vector<std::uint8_t> Nested(int Levels) {
  return Block([Levels](TRawProject& P) {
    for (int I = 0; I < Levels; ++I) P.Bytes({0x00, 0x02, 0x01});
    P.Bytes({0x00, 0x00});
  });
}

TEST_F(ProjectReader, DamagedDataIsAClearFatalError) {
  // Each case breaks one thing and is otherwise well formed. For example, the value stream that
  // ends early holds 2 of the 4 bytes of a float, and presence 0x20 asks for Text without any
  // string values.
  const TDamagedCase Cases[] = {
      {"no footer", [] { return std::vector<std::uint8_t>(27); }, "too short for its footer"},
      {"main stream ends", [] { return Block([](TRawProject& P) { P.Bytes({0x00, 0x02, 0xFF}); }); },
       "Project data ends early"},
      {"value stream ends",
       [] { return Block([](TRawProject& P) { P.Bytes({test::EveryTypeId, 0x02, 0x00}).Value(PropFloat, {1, 2}); }); },
       "Project data (PropFloat values) ends early"},
      {"value stream missing", [] { return Block([](TRawProject& P) { P.Bytes({test::EveryTypeId, 0x20, 0x00}); }); },
       "holds no PropString values"},
      {"streams larger than the data",
       [] {
         auto Data = Block([](TRawProject& P) { P.Bytes({0x00, 0x00}); });
         // The footer is the last part of the block and starts with the size of the PropFloat
         // values, low byte first. Only two bytes precede the footer, so 255 cannot fit.
         Data[Data.size() - ProjectFooterSize] = 0xFF;  // 255 bytes of PropFloat values
         return Data;
       },
       "PropFloat values reach before the start"},
      {"unregistered class id", [] { return Block([](TRawProject& P) { P.Bytes({199, 0x00}); }); },
       "Unknown class id 199 in project data"},
      {"class id beyond the registry", [] { return Block([](TRawProject& P) { P.Bytes({255, 0x00}); }); },
       "Unknown class id 255 in project data"},
      {"reference beyond the object table",
       [] { return Block([](TRawProject& P) { P.Bytes({test::EveryTypeId, 0x40, 0x00}).Int32(PropComponentRef, 9); }); },
       "QuorArrayList bad index"},
      {"negative reference",
       [] { return Block([](TRawProject& P) { P.Bytes({test::EveryTypeId, 0x00, 0x01}).Int32(PropPropertyRef, -1).Value(PropPropertyRef, {1, 0}); }); },
       "QuorArrayList bad index"},
      {"reference to a class the property refuses", TargetingParent,
       "Property Target of TEveryType accepts a TEveryType, not a TQuorParentComponent"},
      {"list element of a refused class",
       [] { return Block([](TRawProject& P) { P.Bytes({test::EveryTypeId, 0x00, 0x40, 0x01, test::EveryTypeId, 0x00, 0x00}); }); },
       "Property Code of TEveryType accepts a TQuorParentComponent, not a TEveryType"},
      {"property reference beyond its cells",
       [] {
         return Block([](TRawProject& P) {
           // Position has cells 0 to 2, so index 3 is the first one refused.
           P.Bytes({test::EveryTypeId, 0x01, 0x01}).Int32(PropInteger, 1).Int32(PropPropertyRef, 1).Value(PropPropertyRef, {10, 3});
         });
       },
       "refers to element 3 of Position of TEveryType, which has 3"},
      {"property reference beyond an integer",
       [] {
         return Block([](TRawProject& P) {
           // PropId 7 is Integer, whose only cell is 0.
           P.Bytes({test::EveryTypeId, 0x01, 0x01}).Int32(PropInteger, 1).Int32(PropPropertyRef, 1).Value(PropPropertyRef, {7, 1});
         });
       },
       "refers to element 1 of Integer of TEveryType, which has 1"},
      {"property reference beyond a list's one cell",
       [] {
         return Block([](TRawProject& P) {
           // PropId 11 is Items. A list counts as one cell however many elements it holds.
           P.Bytes({test::EveryTypeId, 0x01, 0x01}).Int32(PropInteger, 1).Int32(PropPropertyRef, 1).Value(PropPropertyRef, {11, 1});
         });
       },
       "refers to element 1 of Items of TEveryType, which has 1"},
      {"nesting beyond the limit", [] { return Nested(MaxNestingDepth); }, "deeper than 1000 levels"},
  };
  for (const TDamagedCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::vector<std::uint8_t> Data = Case.Data();
    EXPECT_FATAL(ReadProjectData(Data.data(), Data.size()), Case.Fragment);
  }
  // One level fewer than the refused case above gives a tree exactly MaxNestingDepth components
  // deep.
  const std::vector<std::uint8_t> Deepest = Nested(MaxNestingDepth - 1);
  EXPECT_NE(ReadProjectData(Deepest.data(), Deepest.size()), nullptr) << "the limit itself is accepted";
}

TEST_F(ProjectReader, PackedFilesAreCheckedAgainstTheirSize) {
  // The size takes four bytes, so three cannot even hold that.
  EXPECT_FATAL(ReadPackedProject({1, 2, 3}), "3 bytes cannot hold its size");
  // The last four bytes are the size, low byte first: 100, with only the two 9s before it.
  EXPECT_FATAL(ReadPackedProject({9, 9, 100, 0, 0, 0}), "it claims 100 bytes where 2 are");
  const auto Data = Block([](TRawProject& P) { P.Bytes({0x00, 0x00}); });
  std::vector<std::uint8_t> File = Data;
  File.insert(File.begin(), {0xAA, 0xBB});  // the player's bytes before the data
  // The size goes last, since the reader finds the data by counting back from the end of the file.
  // The length of what precedes the data then does not matter.
  AppendLE32(File, static_cast<std::uint32_t>(Data.size()));
  EXPECT_NE(ReadPackedProject(File), nullptr);
}

} // namespace
} // namespace quor
