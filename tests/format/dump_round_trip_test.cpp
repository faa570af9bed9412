// Dumping project data as text and building the text again gives back the same data, byte for byte.
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "tests/support/dump_rebuild.h"
#include "tests/support/test_ship.h"
#include "tests/support/component_tree.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"
#include "tools/format/xml_project_writer.h"

namespace quor::test {
namespace {

using DumpTest = ThrowingFatalErrors;

// Turns project data into text, builds data from that text again and compares the two byte
// vectors, so a value lost or altered on the way shows up. RebuildFromDump returns the rebuilt
// bytes and fills Text with the dump, which is printed when the comparison fails. One test starts
// from a sample tree, one from code compiled out of a text project, and one from a reference that
// has no written form.
TEST_F(DumpTest, EveryClassRoundTrips) {
  const auto Sample = BuildSampleTree();
  const std::vector<std::uint8_t> Data = WriteProjectData(*Sample);
  std::string Text;
  EXPECT_EQ(RebuildFromDump(Data, Text), Data) << Text;
}

TEST_F(DumpTest, CompiledCodeDumpsAsSourceAndRoundTrips) {
  const auto Project = tools::ReadTextProject(tools::TSourceFile("game.xml", R"(<Project>
    <DefineVariable Name="Score"/>
    <DefineConstant Name="Limit" Value="10"/>
    <TestShip Name="Ship" Speed="2" Shade="0.3" Tint="#336699" Caption="Ship" Watch="Ship.Tint.B" Counter="Score">
      <OnUpdate><![CDATA[
        Score += Ship.Speed * 2;
        if (Score > Limit && this.Position.X < 4) { this.Position.X += 1; } else this.Position.Y = -1;
        while (Score > 100) Score -= 100;
      ]]></OnUpdate>
      <Parts>
        <TestShip OnUpdate="return Score &gt; Limit ? 1 : sin(Score);"/>
        <TestShip Name="Flags" OnUpdate="this.Visible = Flags.Count + this.Level; Flags.Caption = 1;"/>
      </Parts>
    </TestShip>
  </Project>)"));
  // The source names do not have to survive, only the bytes: Text is checked below for the form
  // the dump gives the code.
  const std::vector<std::uint8_t> Data = WriteProjectData(*Project.Root);
  std::string Text;
  EXPECT_EQ(RebuildFromDump(Data, Text), Data) << Text;
  // Score comes back as DefineVariable1, a name made from its class, and Ship.Speed as this.Speed
  // because the code belongs to Ship itself.
  EXPECT_THAT(Text, ::testing::HasSubstr("DefineVariable1 += this.Speed * 2;"));
  EXPECT_THAT(Text, ::testing::HasSubstr("if (DefineVariable1 > DefineConstant1 && this.Position.X < 4)"));
  EXPECT_THAT(Text, ::testing::HasSubstr("while (DefineVariable1 > 100)"));
  // Flags names the component that holds this code, so both its uses turn into this. The two
  // statements of the attribute come out on lines of their own.
  EXPECT_THAT(Text, ::testing::HasSubstr("this.Visible = this.Count + this.Level;\n          this.Caption = 1;"));
  // An ExpConstant element would mean that some code was dumped as its instructions instead of as
  // source.
  EXPECT_THAT(Text, ::testing::Not(::testing::HasSubstr("<ExpConstant")));
}

TEST_F(DumpTest, AReferenceTheTextCannotWriteIsRefusedClearly) {
  std::unique_ptr<TQuorParentComponent> Root(CreateComponent<TQuorParentComponent>());
  // Data can hold an element of a reference that names no component.
  CreateComponent<TTestShip>(&Root->Children)->Watch = {nullptr, nullptr, 2};
  const std::vector<std::uint8_t> Data = WriteProjectData(*Root);
  // Reading accepts the null reference with element 2; only writing it as text ends in the fatal
  // error.
  const auto Tree = ReadProjectData(Data.data(), Data.size());
  EXPECT_FATAL(tools::WriteTextProject(*Tree), "Watch refers to no component, yet to element 2");
}

} // namespace
} // namespace quor::test
