// The world's parts go in and out together: installed at once, removed only where still installed,
// put back by a scope.
#include "tests/world/world_fixture.h"

namespace quor::test {
namespace {

// Checks that the world's parts are installed, removed and restored as one set. SetUp has already
// installed the fixture's own world, which Fixture() describes; each test changes it and then
// compares every part by pointer through ExpectInstalled.
class WorldState : public WorldFixture {
protected:
  static void ExpectInstalled(const TWorldState& World) {
    const TWorldState Installed = InstalledWorld();
    EXPECT_EQ(GetRunningApplication(), World.Application);
    EXPECT_EQ(Installed.Application, World.Application);
    EXPECT_EQ(Installed.Clock, World.Clock);
    EXPECT_EQ(Installed.Models, World.Models);
    EXPECT_EQ(Installed.Collisions, World.Collisions);
  }

  TWorldState Fixture() { return {&Application, &Clock, Models, Checks}; }
};

TEST_F(WorldState, InstallingAWorldSetsEveryPartAndLeavesNoModelCurrent) {
  // Makes a model current first, so that the null expected below shows that installing cleared it.
  SetCurrentModel(MakeLiveModel(0, {0, 0, 0}, {}));
  TClock Other;
  const TWorldState World = {&Application, &Other, Models, nullptr};
  InstallWorld(World);
  ExpectInstalled(World);
  EXPECT_EQ(GetClock(), &Other);
  EXPECT_EQ(GetCollisionChecks(), nullptr);
  EXPECT_EQ(CurrentModel(), nullptr);
}

TEST_F(WorldState, RemovingAWorldKeepsThePartsAnotherInstalledSince) {
  TClock Later;
  SetClock(&Later);
  // The installed clock is no longer the fixture's, so it stays while the other three parts become
  // null.
  RemoveWorld(Fixture());
  ExpectInstalled({nullptr, &Later, nullptr, nullptr});
}

TEST_F(WorldState, AScopePutsBackTheWorldBeforeIt) {
  TClock Inner;
  {
    // The null parts replace the fixture's instead of leaving them installed.
    TWorldScope Scope({nullptr, &Inner, nullptr, nullptr});
    ExpectInstalled({nullptr, &Inner, nullptr, nullptr});
  }
  ExpectInstalled(Fixture());
}

} // namespace
} // namespace quor::test
