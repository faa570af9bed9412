// What quor check says about text and effects that draw nothing or are cut to their limits.
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

using ::testing::ElementsAre;

// Feeds a small project, held in a string, to the XML reader and compares the whole list of
// warnings that comes back. Elements over a limit stand next to ones exactly on it, so the test
// pins both the wording of a warning and the point where it starts.
class EffectChecks : public ThrowingFatalErrors {
protected:
  std::vector<std::string> WarningsOf(const std::string& Xml) {
    // The name is only what the warnings begin with; the text comes from the string.
    return tools::ReadTextProject(tools::TSourceFile("game.xml", Xml)).Warnings;
  }
};

TEST_F(EffectChecks, WarnAboutTextWithoutCharactersAndEffectsBeyondTheirLimits) {
  // ElementsAre allows no extra entry, so the accepted elements are checked too: 254 cells make
  // 256 x 256 = 65536 vertices, which still fits, and 5000 x 20 is exactly 100000 particles.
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

} // namespace
} // namespace quor::test
