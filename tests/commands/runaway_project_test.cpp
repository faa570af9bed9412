// Projects that run away at run time, states, spawns and removals that start each other without
// end, and spawning or memory without bound, end with a message and exit status 1, never a crash.
#include "tests/commands/tool_commands_fixture.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

using ::testing::HasSubstr;

struct TCycle {
  const char* Name;
  const char* Project;
  const char* Command;  // the one the message names
};

const TCycle Cycles[] = {
    {"AppStates", R"(<Project><Application>
       <States>
         <AppState Name="A"><OnStart><SetAppState State="B"/></OnStart></AppState>
         <AppState Name="B"><OnStart><SetAppState State="A"/></OnStart></AppState>
       </States>
       <OnLoaded><SetAppState State="A"/></OnLoaded>
     </Application></Project>)",
     "TSetAppState"},
    {"ModelStates", R"(<Project>
       <Model Name="M">
         <Components>
           <ModelState Name="S1"><OnStart><SetModelState State="S2"/></OnStart></ModelState>
           <ModelState Name="S2"><OnStart><SetModelState State="S1"/></OnStart></ModelState>
         </Components>
         <OnSpawn><SetModelState State="S1"/></OnSpawn>
       </Model>
       <Application><OnLoaded><SpawnModel Model="M" SpawnStyle="1"/></OnLoaded></Application>
     </Project>)",
     "TSetModelState"},
    {"SpawnInSpawn", R"(<Project>
       <Model Name="M"><OnSpawn><SpawnModel Model="M"/></OnSpawn></Model>
       <Application><OnLoaded><SpawnModel Model="M"/></OnLoaded></Application>
     </Project>)",
     "TSpawnModel"},
    {"RemovalInSpawn", R"(<Project>
       <Model Name="M"><OnSpawn><RemoveModel/></OnSpawn><OnRemove><SpawnModel Model="M"/></OnRemove></Model>
       <Application><OnLoaded><SpawnModel Model="M"/></OnLoaded></Application>
     </Project>)",
     "TSpawnModel"},
};

class RunawayCycle : public ToolCommands, public ::testing::WithParamInterface<TCycle> {};

TEST_P(RunawayCycle, EndsWithAMessageNamingTheCommand) {
  const TProgramResult Result = Quor("render " + Write("cycle.xml", GetParam().Project).string());
  EXPECT_EQ(Result.ExitStatus, 1);
  EXPECT_THAT(Result.Errors, HasSubstr(std::string("quor render: ") + GetParam().Command +
                                       " runs command lists nested more than 4000 deep"));
}

INSTANTIATE_TEST_SUITE_P(Projects, RunawayCycle, ::testing::ValuesIn(Cycles),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Every frame each live copy spawns another: past 100,000 live models the run ends.
constexpr const char* Doubling = R"(<Project>
  <Model Name="M"><OnUpdate><SpawnModel Model="M"/></OnUpdate></Model>
  <Application><OnLoaded><SpawnModel Model="M"/></OnLoaded></Application>
</Project>)";

TEST_F(ToolCommands, SpawningWithoutEndStopsAtTheLimitOfLiveModels) {
  const TProgramResult Result = Quor("render " + Write("doubling.xml", Doubling).string() + " --frames 40");
  EXPECT_EQ(Result.ExitStatus, 1);
  EXPECT_THAT(Result.Errors, HasSubstr("A model is spawned while 100000 are live, the most there can be"));
}

// The address and thread sanitizers reserve terabytes of shadow address space at start: neither can
// run under a small address-space limit.
#if !defined(QUOR_ADDRESS_SANITIZER) && !defined(QUOR_THREAD_SANITIZER)
// Out of memory anywhere, also while the run's destructors free what it made, is the message and
// status 1, not an abort. A bitmap of 16384 x 16384 float pixels needs 4 GiB, more than the limit.
TEST_F(ToolCommands, RunningOutOfMemoryEndsWithAMessage) {
  const struct {
    const char* Project;
    const char* Limit;
    const char* Message;
  } Cases[] = {
      {Doubling, "8000000", "A model is spawned while 100000 are live"},
      {R"(<Project>
         <Bitmap Width="9" Height="9"><Producers><BitmapExpression Expression="this.Color.R = 1;"/></Producers></Bitmap>
         <Application/>
       </Project>)",
       "3000000", "quor render: Out of memory"},
  };
  for (const auto& Case : Cases) {
    const std::string Project = Write("hungry.xml", Case.Project).string();
    const TProgramResult Result = RunProgram(
        {"sh", "-c", std::string("ulimit -v ") + Case.Limit + " && exec \"$0\" render \"$1\" --frames 40", QUOR_BUILD_DIR "/quor", Project},
        // Mesa's software renderer reserves address space per worker thread, and under a tight
        // limit its own context creation fails (and crashes) before the project runs.
        {"LP_NUM_THREADS=1"});
    EXPECT_EQ(Result.ExitStatus, 1) << Case.Limit;
    EXPECT_THAT(Result.Errors, HasSubstr(Case.Message));
  }
}
#endif

} // namespace
} // namespace quor::test
