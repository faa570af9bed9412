// quor run: builds a text project to a temporary game and plays it, the development loop.
#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "platform/termination_signals.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/game_process.h"
#include "tools/commands/game_watch_loop.h"
#include "tools/commands/playground_export.h"
#include "tools/commands/project_building.h"
#include "tools/script/scripted_run_options.h"
#include "tools/commands/tool_command.h"
#include "tools/commands/web_export.h"
#include "tools/commands/web_server.h"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace quor::tools {
namespace {

// Plays a project in one of several ways: as a temporary native game, in the rebuild loop, or as a
// web folder served locally. RunRun checks which options go together and picks the way. RunGame
// waits for the child process and passes on its status, while ServeTemporaryFolder fills a folder
// through the function it is given and serves it until a signal comes. In both, a termination
// signal to quor decides the exit status as 128 plus its number.
constexpr const char* Usage =
    "usage: quor run IN.xml [--watch] [--player PATH] [-- FLAGS]\n"
    "       quor run --web IN.xml [--port N] [--player PATH]\n"
    "       quor run --playground [--port N]\n\n"
    "Builds the text project into a temporary game, runs it with FLAGS (such as -f for full\n"
    "screen, -s for no sound), removes it afterwards and exits with the game's status.\n\n"
    "With --web it builds the game for the web into a temporary folder instead (as quor build\n"
    "--web does) and serves it on 127.0.0.1, printing the page's address, until Ctrl-C. With\n"
    "--playground it serves the playground so (as quor build --playground writes it).\n\n"
    "  --watch         rebuild and restart the game whenever IN.xml is saved; a build error is\n"
    "                  shown and the last good game plays on until the next save; Ctrl-C ends\n"
    "                  the loop\n"
    "  --player PATH   the player to copy (default: quor-player-stripped beside quor; with --web\n"
    "                  the web player's folder, default web/ beside quor)\n"
    "  --port N        the port to serve on (default: a free one)\n";

int RunGame(const std::string& Path, const std::vector<std::string>& Flags) {
  sigset_t Signals;
  // With no new set given this only reads the current signal mask. It is read before Orderly
  // exists, so that StartGame gets the mask from before that setup.
  sigprocmask(SIG_SETMASK, nullptr, &Signals);
  // SIGINT and SIGTERM go on to the game, and quor waits for it to close down; SIGQUIT is the
  // game's alone. The temporary game is removed afterwards.
  const TOrderlyTermination Orderly;
  const pid_t Child = StartGame(Path, Flags, Signals);
  ForwardTerminationSignals(Child);
  // Forwarding is already on when this looks, so a signal that came before it was on is delivered
  // here and a later one by the forwarding.
  if (const int Early = TerminationSignal()) kill(Child, Early);  // came while the game started
  // An ignored signal stays ignored across exec, so this waits until the game has started;
  // otherwise the game could inherit it.
  const auto Quit = std::signal(SIGQUIT, SIG_IGN);
  int Status = 0;
  // A signal can interrupt the wait while the game still runs, so EINTR means waiting again.
  while (waitpid(Child, &Status, 0) < 0)
    if (errno != EINTR) ShowFatalError(std::string("lost the game: ") + std::strerror(errno));
  // Once the child is reaped its process number may be given to another process, so forwarding
  // must stop here.
  ForwardTerminationSignals(0);
  std::signal(SIGQUIT, Quit);
  // A signal sent to quor outranks the game's own status: SIGTERM (15) gives 143.
  if (const int Signal = TerminationSignal()) return 128 + Signal;
  return ExitStatusOf(Status);
}

// Serves the folder that Write makes; the folder (beside the temporary game's file, which is never
// written) goes when Ctrl-C or another termination signal stops the server.
template <class TWrite>
int ServeTemporaryFolder(int Port, const TWrite& Write) {
  const TOrderlyTermination Orderly;
  const TTemporaryGame Game;
  // The folder's name is derived from the temporary game's path.
  const std::string Folder = Game.GetPath() + "-web";
  Write(Folder);
  TWebFolderServer Server(Folder, Port);
  // The port is asked of the server, because Port may be 0 for any free one.
  std::printf("http://127.0.0.1:%d/\n", Server.GetPort());
  // Output to a pipe is buffered, and the next call blocks, so the address would otherwise stay
  // unseen.
  std::fflush(stdout);
  Server.ServeUntilTerminated();
  std::error_code Error;
  // A failed removal is ignored and leaves the exit status as it is.
  std::filesystem::remove_all(Folder, Error);
  return 128 + TerminationSignal();
}

int ServeWebGame(const std::string& Input, const std::string& PlayerPath, int Port) {
  // The project is built before the temporary folder is made, so a build error leaves nothing
  // behind. The stem passed on below is "ship" for games/ship.xml.
  const std::vector<std::uint8_t> Data = BuildProjectData(Input);
  const std::string WebPlayer = FindWebPlayer(PlayerPath);
  return ServeTemporaryFolder(Port, [&](const std::string& Folder) {
    WriteWebFolder(Folder, Data, std::filesystem::path(Input).stem().string(), WebPlayer);
  });
}

int RunRun(const std::vector<std::string>& Arguments) {
  // No positional argument is required here because --playground takes none; the other ways check
  // for the input themselves.
  const TCommandArguments Parsed = ParseCommandArguments(
      Arguments, {{"--player", true}, {"--watch", false}, {"--web", false}, {"--port", true}, {"--playground", false}}, 0,
      1, "run");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  const int Port = ParseCount(Parsed.Get("--port").value_or("0"), "--port", 0);
  if (Parsed.Has("--playground")) {
    // One option is expected, or two with --port, so a larger count means that something like
    // --watch was given as well.
    if (!Parsed.Positional.empty() || Parsed.Options.size() != (Parsed.Has("--port") ? 2u : 1u) || !Parsed.Passed.empty())
      ShowFatalError("--playground takes --port N and nothing else");
    return ServeTemporaryFolder(Port, WritePlaygroundFolder);
  }
  if (Parsed.Positional.empty()) ShowFatalError("expected an input (see quor run --help)");
  const std::string PlayerPath = Parsed.Get("--player").value_or("");
  if (Parsed.Has("--web")) {
    if (Parsed.Has("--watch") || !Parsed.Passed.empty()) ShowFatalError("--web takes neither --watch nor player flags");
    return ServeWebGame(Parsed.Positional[0], PlayerPath, Port);
  }
  if (Parsed.Has("--port")) ShowFatalError("--port goes with --web or --playground");
  // The player is read once and its bytes are handed to the loop, which does its own building.
  if (Parsed.Has("--watch")) return RunGameWatchLoop(Parsed.Positional[0], ReadPlayer(PlayerPath), Parsed.Passed);
  const std::vector<std::uint8_t> Data = BuildProjectData(Parsed.Positional[0]);
  // Game lives until RunGame has returned, so its file exists for as long as the game plays.
  const TTemporaryGame Game;
  Game.Write(PackProject(ReadPlayer(PlayerPath), Data));
  return RunGame(Game.GetPath(), Parsed.Passed);
}

} // namespace

QUOR_TOOL_COMMAND(run, "builds a text project to a temporary game and runs it", RunRun);

} // namespace quor::tools
