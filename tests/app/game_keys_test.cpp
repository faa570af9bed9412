// The keys a project reads, for the buttons of a player without a keyboard.
#include "app/game_keys.h"

#include "platform/keyboard.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class GameKeys : public test::ThrowingFatalErrors {};

TEST_F(GameKeys, AreTheKeysOfEveryKeyCommandOnceInTheOrderTheyAppear) {
  const struct {
    const char* Name;
    const char* Project;
    std::vector<std::uint8_t> Keys;
  } Cases[] = {
      {"none", "<Project><Application/></Project>", {}},
      {"in models, states and nested lists", R"(<Project>
         <Model Name="M"><OnUpdate>
           <KeyPress Keys="[left]a"/>
           <Condition Expression="1"><OnTrue><KeyPress Keys="[right]d[left]"/></OnTrue></Condition>
         </OnUpdate></Model>
         <Application><States><AppState Name="Title"><OnUpdate><KeyPress Keys="[space]"/></OnUpdate></AppState></States></Application>
       </Project>)",
       {KeyLeft, 'A', KeyRight, 'D', KeySpace}},
      // The mouse button is the canvas's own; an empty list names nothing.
      {"the mouse and nothing", R"(<Project><Application><OnUpdate>
         <KeyPress Keys="[mouse]"/><KeyPress Keys=""/><KeyPress Keys="[enter]"/>
       </OnUpdate></Application></Project>)",
       {KeyEnter}},
  };
  for (const auto& Case : Cases) {
    const tools::TTextProject Project = tools::ReadTextProject(tools::TSourceFile("keys.xml", Case.Project));
    EXPECT_EQ(KeysTheProjectReads(*Project.Root), Case.Keys) << Case.Name;
  }
}

} // namespace
} // namespace quor
