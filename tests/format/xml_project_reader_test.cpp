// Reading text projects: every value type, names and references, code, and located errors.
#include "core/quor_parent_component.h"
#include "expr/define_constant.h"
#include "expr/expression_machine.h"
#include "tests/support/test_ship.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"

namespace quor::test {
namespace {

// Feeds text projects to the reader and checks either the components it builds or the located
// error it stops with. The first tests read values and run compiled code, the table test pairs one
// broken project with one message per case, and the last test goes to the limits on list length,
// nesting and code size. Lines and columns count from 1 in the text as written. An expected fatal
// error does not end a test, so many can follow one another.
class XmlReaderTest : public ThrowingFatalErrors {
protected:
  tools::TTextProject Read(const std::string& Xml) { return tools::ReadTextProject(tools::TSourceFile("game.xml", Xml)); }

  template <class T>
  static T& Named(const tools::TTextProject& Project, const char* Name) {
    // The lookup goes by the name given in the text and throws if no component has it. A component
    // of another class turns into null here, which the next line reports.
    T* Component = dynamic_cast<T*>(Project.Names.at(Name));
    EXPECT_NE(Component, nullptr) << Name;
    return *Component;
  }
};

TEST_F(XmlReaderTest, ReadsEveryValueType) {
  // Each attribute of Ship has a different kind of value. Watch refers to the component it stands
  // in, so a reference may name its own holder.
  const auto Project = Read(R"(<Project>
    <DefineVariable Name="Lives"/>
    <TestShip Name="Ship" Speed="-2.5e1" Shade="0.5" Box="1 2 3.5 4" Tint="#FF800040" Caption="Hello &amp; bye"
              Counter="Lives" Count="-7" Watch="Ship.Position.Z" Position="1 -2 3" Level="200" Visible="false">
      <Parts><TestShip Tint="0.2 0.4 0.6" Visible="1"/></Parts>
      <Cargo><DefineConstant Value="4"/></Cargo>
    </TestShip>
  </Project>)");
  const auto& Ship = Named<TTestShip>(Project, "Ship");
  EXPECT_EQ(Ship.Speed, -25.0f);
  EXPECT_EQ(Ship.Shade, 128.0f / 255.0f);  // scalars hold the byte the project stores
  EXPECT_EQ(Ship.Box, (TRect4{1, 2, 3.5f, 4}));
  // Two hexadecimal digits per channel, with alpha last: 80 is 128 and 40 is 64, each divided by
  // 255.
  EXPECT_EQ(Ship.Tint, (TColor4{1, 128.0f / 255.0f, 0, 64.0f / 255.0f}));
  EXPECT_STREQ(Ship.Caption, "Hello & bye");
  // Compares addresses: the reference points to the very component built for Lives, not to a copy.
  EXPECT_EQ(Ship.Counter, Project.Names.at("Lives"));
  EXPECT_EQ(Ship.Count, -7);
  EXPECT_EQ(Ship.Watch.Component, &Ship);
  // Ship.Position.Z is split into the component, its property and the element, with Z as index 2
  // after X and Y.
  EXPECT_STREQ(Ship.Watch.Property->Name, "Position");
  EXPECT_EQ(Ship.Watch.Index, 2);
  EXPECT_EQ(Ship.Position, (TVector3{1, -2, 3}));
  EXPECT_EQ(Ship.Level, 200);
  EXPECT_EQ(Ship.Visible, 0);
  // An ASSERT, because the next line takes the first part out of the list.
  ASSERT_EQ(Ship.Parts.GetCount(), 1);
  const auto& Part = dynamic_cast<const TTestShip&>(*Ship.Parts.Get(0));
  // Three floats are a colour too. They are rounded to bytes, 0.2 to 51 of 255, and the alpha left
  // out becomes 1.
  EXPECT_EQ(Part.Tint, (TColor4{51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 1}));
  EXPECT_EQ(Part.Visible, 1);
  EXPECT_EQ(Part.Speed, 1.5f);  // class default
  EXPECT_EQ(dynamic_cast<TDefineConstant&>(*Ship.Cargo.Get()).Value, 4);
}

TEST_F(XmlReaderTest, CompilesCodeInAttributesAndElementsWithNamesDeclaredAnywhere) {
  // Later is used by two components above its declaration, so names can only be resolved once the
  // whole text is known. The code comes in three forms: an attribute, a child element and bare
  // text. The comments between the elements must not count as text, neither beside the code nor
  // inside Cargo.
  const auto Project = Read(R"(<Project>
    <TestShip Name="Ship" OnUpdate="this.Speed = Later * 2;"/>
    <TestShip Name="Other">
      <OnUpdate><![CDATA[
        if (Ship.Speed > 1 && Later < 5) this.Position.X = Ship.Speed;
      ]]></OnUpdate>
    </TestShip>
    <DefineConstant Name="Later" Value="3"/>
    <TestShip Name="Third">this.Speed = 7;<!-- comments are no code --><Cargo><!-- nor text --><DefineVariable/></Cargo></TestShip>
  </Project>)");
  auto& Ship = Named<TTestShip>(Project, "Ship");
  auto& Other = Named<TTestShip>(Project, "Other");
  auto& Third = Named<TTestShip>(Project, "Third");
  // Ship has to run before Other. It sets its Speed to 3 * 2 = 6, which Other then copies into
  // Position.X; the other way round Other would copy the class default 1.5.
  RunCode(Ship.OnUpdate);
  RunCode(Other.OnUpdate);
  RunCode(Third.OnUpdate);  // text right inside a component with one expression property is its code
  EXPECT_EQ(Ship.Speed, 6);
  // Both conditions hold after Ship's code has run: 6 is above 1, and Later, 3, is below 5.
  EXPECT_EQ(Other.Position.X, 6);
  EXPECT_EQ(Third.Speed, 7);
}

TEST_F(XmlReaderTest, BadInputGivesALocatedErrorThatSaysWhatWasExpected) {
  // Message need only be part of the error, so the same project can appear several times, each
  // time for another piece of a long message. An unknown attribute is located at its name, a bad
  // value at its first character. In code the column counts the text as written: &lt; takes four
  // columns, which puts the faulty semicolon at 50 and not at 47.
  const struct {
    const char* Xml;
    const char* Message;
  } Cases[] = {
      {"<Project>\n  <Spaceship/>\n</Project>", "game.xml:2:4: unknown element <Spaceship>: expected a component class"},
      {"<Project><TestShip Sped=\"1\"/></Project>", "game.xml:1:20: unknown attribute Sped of <TestShip>: expected Name, Speed"},
      {"<Project><TestShip Speed=\"fast\"/></Project>", "game.xml:1:27: bad value \"fast\" for Speed: expected a float"},
      {"<Project><TestShip Shade=\"1.5\"/></Project>", "expected a scalar: a float from 0 to 1"},
      {"<Project><TestShip Position=\"1 2\"/></Project>", "expected a vector: three floats separated by spaces"},
      {"<Project><TestShip Tint=\"#12345\"/></Project>", "expected a colour"},
      {"<Project><TestShip Level=\"256\"/></Project>", "expected a byte from 0 to 255"},
      {"<Project><TestShip Visible=\"yes\"/></Project>", "expected a boolean: true, false, 1 or 0"},
      {"<Project><TestShip Count=\"1.5\"/></Project>", "expected a 32-bit integer"},
      {"<Project><TestShip Time=\"1\"/></Project>", "game.xml:1:20: Time is runtime-only and cannot be set"},
      {"<Project><TestShip ObjectId=\"1\"/></Project>", "ObjectId is assigned when the project is built"},
      {"<Project><TestShip Counter=\"Nobody\"/></Project>", "game.xml:1:29: expected the name of a component: none is named 'Nobody'"},
      {"<Project><TestShip Name=\"S\" Counter=\"S\"/></Project>", "Counter expects a DefineVariable, but 'S' is a TestShip"},
      {"<Project><TestShip Name=\"S\" Watch=\"S.Position\"/></Project>", "expected an element of Position: X, Y or Z"},
      {"<Project><TestShip Name=\"S\" Watch=\"S\"/></Project>", "expected a property reference Name.Property or Name.Property.Element"},
      {"<Project><TestShip Name=\"Big Ship\"/></Project>", "game.xml:1:26: expected a name of letters, digits and _"},
      {"<Project><TestShip Name=\"while\"/></Project>", "is not this, if, else, while or return"},
      {"<Project>\n<TestShip Name=\"S\"/>\n<TestShip Name=\"S\"/></Project>",
       "game.xml:3:17: duplicate name 'S': first given at game.xml:2:17"},
      {"<Project><TestShip><Parts>text</Parts></TestShip></Project>", "game.xml:1:27: unexpected text inside <Parts>"},
      {"<Project><DefineVariable>text</DefineVariable></Project>", "unexpected text inside <DefineVariable>"},
      {"<Project><TestShip OnUpdate=\"this.Speed = 1;\">this.Speed = 2;</TestShip></Project>", "OnUpdate is given twice"},
      {"<Project><TestShip><Wings/></TestShip></Project>", "unknown element <Wings> inside <TestShip>: expected one of its lists: Parts, Cargo, OnUpdate"},
      {"<Project><TestShip Speed=\"1\" Speed=\"2\"/></Project>", "game.xml:1:30: Speed is given twice"},
      // Not well-formed XML, which the XML reader would take with both values.
      {"<Project><TestShip Name=\"A\"\n  Name=\"B\"/></Project>",
       "game.xml:2:3: Name is given twice as an attribute of <TestShip>: an attribute may appear once in an element"},
      {"<Project>\n  <TestShip>\n</Project>", "game.xml:3:3: bad XML: </Project> does not close <TestShip>, opened at game.xml:2:3"},
      {"<Project>\n  <TestShip Speed=\"1>2\"><Parts>\n", "game.xml:2:25: bad XML: <Parts> is not closed before the end of the file"},
      {"<Project>\n  <TestShp/>\n</Project>", "game.xml:2:4: unknown element <TestShp>: expected a component class; did you mean TestShip?"},
      {"<Project><TestShip Sped=\"1\"/></Project>", "expected Name, Speed, Shade, Box, Tint, Caption, Counter, Count, Watch, Position, Level, Visible, OnUpdate"},
      {"<Project><TestShip Sped=\"1\"/></Project>", "; did you mean Speed?"},
      {"<Project><TestShip><parts/></TestShip></Project>", "expected one of its lists: Parts, Cargo, OnUpdate; did you mean Parts?"},
      {"<Project><DefineVariable Name=\"Counter1\"/><TestShip Name=\"Counter0\" Counter=\"Counter3\"/></Project>",
       "none is named 'Counter3'; did you mean Counter1?"},
      {"<Project><TestShip Name=\"Ship\" Watch=\"Shp.Speed\"/></Project>", "none is named 'Shp'; did you mean Ship?"},
      {"<Project><TestShip Name=\"Ship\" Watch=\"Ship.Sped\"/></Project>", "not 'Sped'; did you mean Speed?"},
      {"<Project><Application><OnLoaded><Expression Expression=\"var Speed = 1; Speed = Sped + 1;\"/></OnLoaded></Application></Project>",
       "not 'Sped'; did you mean Speed?"},
      {"<Project><Application><OnLoaded><Expression Expression=\"var Lives = 1; Lvies.Value = 2;\"/></OnLoaded></Application></Project>",
       "not 'Lvies'; did you mean Lives?"},
      {"<Project><KeyPress Keys=\"[lfet]\"/></Project>", "or a character code; did you mean left?"},
      {"<Project/>\n<Project/>", "game.xml:2:2: a second root element <Project>: a project has one root, <Project>"},
      {"<Project><TestShip Caption=\"a&#0;b\"/></Project>", "game.xml:1:30: &#0; is the character 0, which no text can hold"},
      {"<Project><TestShip Caption=\"a&#x00;\"/></Project>", "&#x00; is the character 0"},
      {"<!DOCTYPE p [<!ENTITY e \"v\">]><Project><TestShip Caption=\"&e;\"/></Project>", "game.xml:1:1: a DOCTYPE is not read"},
      {"<Project><TestShip Caption=\"&e;\"/></Project>", "game.xml:1:29: unknown entity &e;: the format knows &lt; &gt; &amp;"},
      {"<Game/>", "game.xml:1:2: expected the root element <Project>, not <Game>"},
      {"<Project><TestShip><Cargo><TestShip/><TestShip/></Cargo></TestShip></Project>", "Cargo holds one component"},
      {"<Project><Expression><Expression><TestShip/></Expression></Expression></Project>",
       "Expression holds ExpBase components, not <TestShip>"},
      {"<Project><TestShip OnUpdate=\"this.Speed = 1 &lt; ;\"/></Project>", "game.xml:1:50: expected an expression, found ';'"},
      {"<Project><TestShip>\n<OnUpdate><![CDATA[\n  this.Speed = 1 < ;]]></OnUpdate></TestShip></Project>",
       "game.xml:3:20: expected an expression, found ';'"},
  };
  // Case.Xml is not shown by a failure itself, but the expected message identifies the row.
  for (const auto& Case : Cases) EXPECT_FATAL(Read(Case.Xml), Case.Message);
}

TEST_F(XmlReaderTest, WhatProjectDataCannotHoldIsRefusedWhereTheTextExceedsIt) {
  std::string Long = "<Project><TestShip><Parts>";
  for (int I = 0; I < 256; ++I) Long += "\n<TestShip/>";
  EXPECT_FATAL(Read(Long + "</Parts></TestShip></Project>"), "game.xml:257:2: Parts holds more than 255 components");
  // The project's root is a level too: a thousand components nested in it exceed the limit, and
  // the message points at the thousandth.
  const auto Nested = [](int Levels) {
    // Builds a single line, so the column alone tells which level is meant. The root takes 9
    // characters and each level 17, which puts the name of component n in column 17 * n - 6.
    std::string Deep = "<Project>";
    for (int I = 0; I < Levels; ++I) Deep += "<TestShip><Parts>";
    for (int I = 0; I < Levels; ++I) Deep += "</Parts></TestShip>";
    return Deep + "</Project>";
  };
  // Column 16994 is 17 * 1000 - 6, the thousandth component. Reading stops there, so the level
  // below it does not change the message.
  EXPECT_FATAL(Read(Nested(1001)), "game.xml:1:16994: components nest deeper than 1000 levels");
  EXPECT_FATAL(Read(Nested(1000)), "game.xml:1:16994: components nest deeper than 1000 levels");
  // The deepest nesting that is accepted: 999 components and the root make 1000 levels.
  EXPECT_NE(Read(Nested(999)).Root, nullptr);
  // Nesting and length are limited before the parser, the compiler or the tree's destruction could
  // run out of stack (these overflowed it before, also 1,500 parentheses under the sanitizers).
  const auto Code = [&](const std::string& Text) { return Read("<Project><TestShip OnUpdate=\"" + Text + "\"/></Project>"); };
  // After the 13 characters of the assignment the first parenthesis is in column 43, so column 298
  // is the 256th of them.
  EXPECT_FATAL(Code("this.Speed = " + std::string(1000, '(') + "1" + std::string(1000, ')') + ";"),
               "game.xml:1:298: the code nests deeper than 256 levels");
  // Prefix operators count as levels as well, though nothing has to be closed. Column 297 is the
  // 255th exclamation mark.
  EXPECT_FATAL(Code("this.Speed = " + std::string(1000, '!') + "1;"), "game.xml:1:297: the code nests deeper than 256 levels");
  EXPECT_FATAL(Code("this.Speed = " + std::string(1000, '-') + "1;"), "the code nests deeper than 256 levels");
  // Blocks fall under the same limit as expressions.
  EXPECT_FATAL(Code(std::string(300, '{') + "this.Speed = 1;" + std::string(300, '}')), "the code nests deeper than 256 levels");
  // This code is also nested far too deep, yet the message is about its number of tokens.
  EXPECT_FATAL(Code(std::string(100000, '(')), "the code is longer than a code list can hold: more than 4080 tokens");
  EXPECT_FATAL(Code(std::string(100000, '!')), "more than 4080 tokens");
  // A long flat sum, with no nesting that could trip the level limit.
  std::string Terms = "this.Speed = 1";
  for (int I = 0; I < 50000; ++I) Terms += "+1";
  // The first number is in column 43 and the next ones follow every two columns, so 551 is the
  // 255th number. The error is placed where the limit is passed, not at the end of the code.
  EXPECT_FATAL(Code(Terms + ";"), "game.xml:1:551: the code compiles to more than the 255 instructions a code list holds");
  // Only 131 numbers, far below the token limit, so that the instruction limit is tested on its
  // own.
  std::string Sum = "1";
  for (int I = 0; I < 130; ++I) Sum += " + 1";
  // With return in front the numbers start in column 37 and stand four columns apart, which makes
  // column 549 the 129th of them.
  EXPECT_FATAL(Read("<Project><TestShip OnUpdate=\"return " + Sum + ";\"/></Project>"),
               "game.xml:1:549: the code compiles to more than the 255 instructions a code list holds");
}

} // namespace
} // namespace quor::test
