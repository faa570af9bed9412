// SIGINT and SIGTERM end the player and the quor commands promptly, also inside an endless loop.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace quor::test {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";
const std::vector<std::string> Offscreen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
constexpr int Signals[] = {SIGINT, SIGTERM};

// Every frame's update loops for ever; the idle game runs frames until it is told to end.
constexpr const char* EndlessLoop = R"(<Project>
  <Application Caption="Loop"><OnUpdate><Expression Expression="while (1) { }"/></OnUpdate></Application>
</Project>)";
constexpr const char* Idle = R"(<Project><Application Caption="Idle"/></Project>)";

// The thread sanitizer delivers a signal only when the program next calls into the system in a way
// it lets signals through, which neither a frame stuck in an endless loop nor quor run waiting for
// its game does: there only programs that run frames can be ended.
#if defined(QUOR_THREAD_SANITIZER)
constexpr bool SignalsArriveAtOnce = false;
#else
constexpr bool SignalsArriveAtOnce = true;
#endif

// The fields of /proc/ID/stat after the program's name: [0] is the state, [11] and [12] the
// user and system clock ticks of all its threads. Empty once the process is gone.
std::vector<std::string> ProcessStat(pid_t Id) {
  const std::string Stat = ReadTextFile("/proc/" + std::to_string(Id) + "/stat");
  const std::size_t NameEnd = Stat.rfind(')');
  if (NameEnd == std::string::npos) return {};
  std::istringstream Fields(Stat.substr(NameEnd + 1));
  return {std::istream_iterator<std::string>(Fields), std::istream_iterator<std::string>()};
}

bool IsRunning(pid_t Id) {
  const std::vector<std::string> Stat = ProcessStat(Id);
  return !Stat.empty() && Stat[0] != "Z";
}

// Waits until the process has used Seconds of processor time: started up and, for the endless
// loop, spinning in it.
bool WaitUntilBusy(pid_t Id, double Seconds) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < Deadline) {
    const std::vector<std::string> Stat = ProcessStat(Id);
    if (Stat.size() > 12 && (std::stod(Stat[11]) + std::stod(Stat[12])) / sysconf(_SC_CLK_TCK) >= Seconds) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The process's first child, or 0.
pid_t FirstChild(pid_t Id) {
  std::istringstream Children(ReadTextFile("/proc/" + std::to_string(Id) + "/task/" + std::to_string(Id) + "/children"));
  pid_t Child = 0;
  Children >> Child;
  return Child;
}

std::string WriteProject(const TTemporaryDirectory& Directory, const char* Name, const char* Text) {
  const std::string Path = Directory.File(Name);
  std::ofstream(Path) << Text;
  return Path;
}

TEST(TerminationSignals, EndThePlayerAndTheHeadlessRunnerWithStatus128PlusTheSignal) {
  const TTemporaryDirectory Directory;
  const std::string Loop = WriteProject(Directory, "loop.xml", EndlessLoop);
  const std::string LoopGame = Directory.File("loop"), IdleGame = Directory.File("idle");
  ASSERT_EQ(RunProgram({Quor, "build", Loop, "-o", LoopGame}).ExitStatus, 0);
  ASSERT_EQ(RunProgram({Quor, "build", WriteProject(Directory, "idle.xml", Idle), "-o", IdleGame}).ExitStatus, 0);
  const struct {
    const char* Name;
    bool Endless;
    std::vector<std::string> CommandLine;
  } Cases[] = {
      {"player in an endless loop", true, {LoopGame}},
      {"idle player, which closes its window in order", false, {IdleGame}},
      {"quor render in an endless loop", true, {Quor, "render", Loop, "--frames", "100000", "--out", Directory.File("x.png")}},
  };
  for (const auto& Case : Cases)
    for (const int Signal : Signals) {
      if (Case.Endless && !SignalsArriveAtOnce) continue;
      SCOPED_TRACE(std::string(Case.Name) + ", signal " + std::to_string(Signal));
      TChildProcess Program(Case.CommandLine, Offscreen);
      ASSERT_TRUE(WaitUntilBusy(Program.GetId(), 0.5));
      kill(Program.GetId(), Signal);
      EXPECT_EQ(Program.WaitForExit(10), 128 + Signal);
    }
}

TEST(TerminationSignals, QuorRunPassesThemOnToTheGameAndRemovesItsTemporaryGame) {
  const TTemporaryDirectory Directory;
  if (!SignalsArriveAtOnce) GTEST_SKIP() << "the thread sanitizer holds signals back while quor run waits for its game";
  const std::string Loop = WriteProject(Directory, "loop.xml", EndlessLoop);
  const std::string Temporary = Directory.File("tmp");
  std::filesystem::create_directory(Temporary);
  std::vector<std::string> Environment = Offscreen;
  Environment.push_back("TMPDIR=" + Temporary);
  for (const int Signal : Signals) {
    SCOPED_TRACE("signal " + std::to_string(Signal));
    TChildProcess Run({Quor, "run", Loop}, Environment);
    pid_t Game = 0;
    for (int Attempt = 0; Attempt < 3000 && !Game; ++Attempt) {
      Game = FirstChild(Run.GetId());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(Game, 0) << "the game did not start";
    ASSERT_TRUE(WaitUntilBusy(Game, 0.5));
    kill(Run.GetId(), Signal);
    EXPECT_EQ(Run.WaitForExit(10), 128 + Signal);
    EXPECT_TRUE(std::filesystem::is_empty(Temporary)) << "the temporary game is left behind";
    for (int Attempt = 0; Attempt < 500 && IsRunning(Game); ++Attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(IsRunning(Game)) << "the game runs on";
    if (IsRunning(Game)) kill(Game, SIGKILL);
  }
}

} // namespace
} // namespace quor::test
