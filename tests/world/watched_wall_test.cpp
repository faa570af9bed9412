// A text project run by quor render: a spawned model moves at its velocity and stops at a wall.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor::test {
namespace {

// The mover (1 x 1, 10 units/s) is spawned as itself so that its name follows it; the wall
// (1 x 10) stands at x = 3, and category 1 stops on category 2.
constexpr const char* WallProject = R"(<Project>
  <Application>
    <OnLoaded>
      <CollisionDefine Cat1="1" Cat2="2" Action="2"/>
      <SpawnModel Model="Mover" SpawnStyle="1"/>
      <SpawnModel Model="Wall" Position="3 0 0"/>
    </OnLoaded>
  </Application>
  <Model Name="Mover" Category="1" CollisionBounds="1 1 0 0" Velocity="10 0 0"/>
  <Model Name="Wall" Category="2" CollisionBounds="1 10 0 0"/>
</Project>
)";

TEST(WatchedWorld, ASpawnedModelMovesAtItsVelocityAndStopsAtTheWall) {
  const TTemporaryDirectory Directory;
  const std::string Source = Directory.File("wall.xml");
  std::ofstream(Source) << WallProject;
  const TProgramResult Run = RunProgram({QUOR_BUILD_DIR "/quor", "render", Source, "--frames", "4", "--dt", "0.1",
                                         "--watch", "Mover.Position.X", "--watch", "Mover.Velocity.X"});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  // Frame 3 would put the mover at x = 3, inside the wall: it is moved back to where it was.
  EXPECT_EQ(Run.Output,
            "frame,time,Mover.Position.X,Mover.Velocity.X\n"
            "1,0.100000001,1,10\n"
            "2,0.200000003,2,10\n"
            "3,0.300000012,2,10\n"
            "4,0.400000006,2,10\n");
}

} // namespace
} // namespace quor::test
