// What quor check says about text and effects that draw nothing or are cut to their limits, and about
// commands in the wrong pass of the frame.
#include "tests/format/project_warnings.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EffectChecks : public ProjectWarningsTest {};

TEST_F(EffectChecks, WarnAboutTextWithoutCharactersAndEffectsBeyondTheirLimits) {
  // The silent neighbours sit exactly on the limits. A net has two more vertices per side than its
  // count: 300 gives 302 x 302 = 91204, too many, while 254 gives 256 x 256 = 65536, which still
  // fits. 50000 particles a second living 3 seconds make 150000, above 100000; 5000 living 20
  // seconds make exactly 100000 and give no warning.
  EXPECT_THAT(WarningsOf(R"(<Project>
    <DefineVariable Name="Score"/>
    <RenderText/>
    <RenderText Text="fine"/><RenderText TextFloatRef="Score.Value"/>
    <RenderNet XCount="300" YCount="300"/><RenderNet XCount="254" YCount="254"/>
    <RenderNet YCount="-1"/>
    <RenderBeams BeamCount="200000"/><RenderBeams BeamCount="100000"/>
    <RenderParticles ParticlesPerSecond="50000" ParticleLifetime="3"/>
    <RenderParticles ParticlesPerSecond="5000" ParticleLifetime="20"/>
  </Project>)"),
              ElementsAre("game.xml:3:6: warning: RenderText without Text or TextFloatRef draws nothing",
                          "game.xml:5:16: warning: a net of 302 x 302 vertices is more than a mesh addresses (65536): it "
                          "is drawn with XCount 254 and YCount 254",
                          "game.xml:6:16: warning: a net with a negative XCount or YCount has no cells: it draws nothing",
                          "game.xml:7:18: warning: BeamCount 200000 is more than a fan holds: it stops at 100000 beams",
                          "game.xml:8:22: warning: ParticlesPerSecond x ParticleLifetime asks for more live particles "
                          "than the 100000 one emitter keeps: it stops emitting there"));
}

TEST_F(EffectChecks, WarnAboutConstantTextRunningPastTheWindowsEdges) {
  // Nine characters at Scale 1 are 0.9 wide, each 0.1 high.
  EXPECT_THAT(WarningsOf(R"(<Project>
    <DefineVariable Name="Score"/>
    <RenderText Text="GAME OVER" X="0.5"/>
    <RenderText Text="GAME OVER" X="0.55"/>
    <RenderText Text="GAME OVER" X="-0.6"/>
    <RenderText Text="GAME OVER" Y="-0.96" Scale="-1"/>
    <RenderText Name="Moved" Text="GAME OVER" X="0.8"/>
    <Expression>Moved.X -= 0.01;</Expression>
    <RenderText Text="GAME OVER" X="0.8" RenderCharExpression="this.CharX = this.CharX * 0.5;"/>
    <RenderText TextFloatRef="Score.Value" X="0.99" Scale="3"/>
  </Project>)"),
              ElementsAre("game.xml:4:6: warning: RenderText \"GAME OVER\" runs past the window's right edge: at X 0.55, "
                          "Y 0 and Scale 1 it spans x 0.1 to 1 and y -0.05 to 0.05, and the window -1 to 1",
                          HasSubstr("game.xml:5:6: warning: RenderText \"GAME OVER\" runs past the window's left edge"),
                          HasSubstr("game.xml:6:6: warning: RenderText \"GAME OVER\" runs past the window's bottom edge")));
}

TEST_F(EffectChecks, WarnAboutRenderCommandsInUpdateListsAndTheOtherWayRound) {
  EXPECT_THAT(WarningsOf(R"(<Project>
    <Mesh Name="Box"/><Sound Name="Blip"/>
    <Application>
      <OnUpdate>
        <Condition Expression="1"><OnTrue><RenderMesh Mesh="Box"/></OnTrue></Condition>
        <PlaySound Sound="Blip"/><Expression>1</Expression>
      </OnUpdate>
    </Application>
    <Model>
      <OnUpdate><UseMaterial/></OnUpdate>
      <OnRender>
        <KeyPress Keys="a"><OnPressed><SpawnModel Model="Shot"/></OnPressed></KeyPress>
        <RenderTransformGroup><Children><RenderMesh Mesh="Box"/><RemoveModel/></Children></RenderTransformGroup>
        <RenderMesh Mesh="Box"/><Expression>1</Expression>
      </OnRender>
    </Model>
    <Model Name="Shot"/>
  </Project>)"),
              ElementsAre("game.xml:5:44: warning: RenderMesh draws or sets render state, but it runs in the update pass "
                          "(in an Application's OnUpdate), and the picture is cleared before it is drawn: it belongs in "
                          "a model's OnRender",
                          "game.xml:12:10: warning: KeyPress changes the game, but it runs while the picture is drawn (in "
                          "a Model's OnRender): it belongs in an update list such as OnUpdate",
                          HasSubstr("game.xml:12:40: warning: SpawnModel changes the game"),
                          HasSubstr("game.xml:13:66: warning: RemoveModel changes the game, but it runs while the picture "
                                    "is drawn (in a RenderTransformGroup's Children)"),
                          HasSubstr("game.xml:10:18: warning: UseMaterial draws or sets render state, but it runs in the "
                                    "update pass (in a Model's OnUpdate)")));
}

} // namespace
} // namespace quor::test
