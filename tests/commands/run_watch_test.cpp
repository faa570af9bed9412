// quor run --watch, the development loop: rebuilt on every save, build errors shown, ended by a signal.
#include "tests/support/child_process.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quor::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* GoodGame = "<Project><Application/></Project>\n";
constexpr const char* BrokenGame = "<Project>\n  <Condition Expression=\"1 +\"/>\n</Project>\n";

class RunWatch : public ::testing::Test {
protected:
  // quor run --watch on game.xml with Player, its temporary game in the test's directory.
  std::unique_ptr<TChildProcess> StartLoop(const std::string& Player, const std::vector<std::string>& Flags) {
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor", "run", "--watch", Source, "--player", Player, "--"};
    CommandLine.insert(CommandLine.end(), Flags.begin(), Flags.end());
    // TMPDIR makes the loop put its games where TemporaryGames looks for them.
    return std::make_unique<TChildProcess>(CommandLine, std::vector<std::string>{"TMPDIR=" + Directory.File("")}, "",
                                           Errors);
  }

  // The stream is a temporary that closes at the end of the statement, so the text is written when
  // Save returns.
  void Save(const char* Text) const { std::ofstream(Source, std::ios::binary) << Text; }

  // Waits until the loop's messages hold Text Count times.
  bool WaitForMessage(const std::string& Text, int Count = 1) const {
    // The messages pile up in one file, so waiting for a repeated event needs a Count one higher
    // than before.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < Deadline) {
      if (Occurrences(Text) >= Count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  int Occurrences(const std::string& Text) const {
    const std::string Messages = ReadTextFile(Errors);
    int Count = 0;
    for (std::size_t At = Messages.find(Text); At != std::string::npos; At = Messages.find(Text, At + 1)) ++Count;
    return Count;
  }

  // The processes the loop started that still run (its games).
  static std::vector<pid_t> GamesOf(const TChildProcess& Loop) {
    std::vector<pid_t> Games;
    for (const auto& Entry : fs::directory_iterator("/proc")) {
      const std::string Name = Entry.path().filename();
      if (Name.find_first_not_of("0123456789") != std::string::npos) continue;
      const std::string Stat = ReadTextFile(Entry.path() / "stat");
      // The name in parentheses may itself hold spaces or ')', so the fields are read after the
      // last one: "12 (a) b) S 7" gives state S and parent 7.
      const std::size_t NameEnd = Stat.rfind(')');
      if (NameEnd == std::string::npos) continue;
      char State = 0;
      int Parent = 0;
      // State Z is a process that has ended but was not yet waited for, so it is no running game.
      if (std::sscanf(Stat.c_str() + NameEnd + 1, " %c %d", &State, &Parent) == 2 && Parent == Loop.GetId() && State != 'Z')
        Games.push_back(std::stoi(Name));
    }
    return Games;
  }

  std::vector<std::string> TemporaryGames() const {
    std::vector<std::string> Games;
    for (const auto& Entry : fs::directory_iterator(Directory.File("")))
      if (Entry.path().filename().string().starts_with("quor-run-")) Games.push_back(Entry.path());
    return Games;
  }

  // Declared before Source and Errors, whose initialisers use it.
  TTemporaryDirectory Directory;
  const std::string Source = Directory.File("game.xml");
  const std::string Errors = Directory.File("errors");
};

TEST_F(RunWatch, EveryGoodSaveRestartsTheGameAndABrokenOneKeepsTheLastGoodGame) {
  Save(GoodGame);
  const auto Loop = StartLoop("/bin/sleep", {"600"});
  ASSERT_TRUE(WaitForMessage("playing")) << ReadTextFile(Errors);
  EXPECT_EQ(TemporaryGames().size(), 1u);
  const std::vector<pid_t> FirstGame = GamesOf(*Loop);
  ASSERT_EQ(FirstGame.size(), 1u);

  Save(BrokenGame);
  ASSERT_TRUE(WaitForMessage("the last good game plays on, waiting for " + Source + " to be saved again"))
      << ReadTextFile(Errors);
  EXPECT_THAT(ReadTextFile(Errors), ::testing::HasSubstr("game.xml:2:"));
  EXPECT_FALSE(Loop->WaitForExit(0.3)) << "a build error ended the loop";
  // The same process id shows that the game was neither stopped nor started again.
  EXPECT_EQ(GamesOf(*Loop), FirstGame);

  Save(GoodGame);
  ASSERT_TRUE(WaitForMessage("playing", 2)) << ReadTextFile(Errors);
  const std::vector<pid_t> SecondGame = GamesOf(*Loop);
  ASSERT_EQ(SecondGame.size(), 1u);
  EXPECT_NE(SecondGame, FirstGame);
  Loop->Signal(SIGTERM);
  // A loop ended by a signal reports 128 plus its number, here 128 + 15 = 143.
  EXPECT_EQ(Loop->WaitForExit(10), 128 + SIGTERM);
  EXPECT_THAT(TemporaryGames(), ::testing::IsEmpty());
}

TEST_F(RunWatch, AGameThatEndsLeavesTheLoopWaitingUntilCtrlC) {
  Save(GoodGame);
  const auto Loop = StartLoop("/bin/false", {});
  ASSERT_TRUE(WaitForMessage("the game ended with status 1")) << ReadTextFile(Errors);
  EXPECT_FALSE(Loop->WaitForExit(0.3));
  Loop->Signal(SIGINT);
  EXPECT_EQ(Loop->WaitForExit(10), 128 + SIGINT);
  EXPECT_THAT(TemporaryGames(), ::testing::IsEmpty());
}

// A named pipe put where the source was would block a reader that opens it until something writes to
// it: the loop refuses it as a build error and still ends on a signal, whether the pipe is the
// first version it sees or a later save.
TEST_F(RunWatch, ANamedPipeForTheSourceIsRefusedAndTheLoopStillEndsOnASignal) {
  for (const bool PipeFirst : {true, false}) {
    SCOPED_TRACE(PipeFirst ? "a pipe from the start" : "a pipe saved over the game");
    fs::remove(Source);
    // Messages from the first pass would otherwise satisfy the waits of the second.
    fs::remove(Errors);
    if (!PipeFirst) Save(GoodGame);
    // The pipe is made under another name and then renamed, which replaces the source in one step,
    // so the loop never finds it missing.
    const std::string Pipe = Directory.File("pipe");
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    if (PipeFirst) fs::rename(Pipe, Source);
    const auto Loop = StartLoop("/bin/sleep", {"600"});
    if (!PipeFirst) {
      ASSERT_TRUE(WaitForMessage("playing")) << ReadTextFile(Errors);
      fs::rename(Pipe, Source);
    }
    ASSERT_TRUE(WaitForMessage("not a regular file")) << ReadTextFile(Errors);
    Loop->Signal(PipeFirst ? SIGINT : SIGTERM);
    EXPECT_EQ(Loop->WaitForExit(10), 128 + (PipeFirst ? SIGINT : SIGTERM)) << ReadTextFile(Errors);
    EXPECT_THAT(TemporaryGames(), ::testing::IsEmpty());
  }
}

} // namespace
} // namespace quor::test
