// quor build: packs a text project into a copy of the player, a game that runs by itself.
#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/playground_export.h"
#include "tools/commands/project_building.h"
#include "tools/commands/tool_command.h"
#include "tools/commands/web_export.h"

#include <filesystem>

namespace quor::tools {
namespace {

// Turns the arguments of quor build into a packed game, the bare project data, a web folder or the
// playground folder. RunBuild settles the playground first, since it takes no input project; the
// other three share one path that fixes the input and output, refuses conflicting options, builds
// the data once and then branches on the form to write.
constexpr const char* Usage =
    "usage: quor build IN.xml [-o OUT] [--windows] [--player PATH] [--data-only | --web] [--strict]\n"
    "       quor build --playground -o DIR\n\n"
    "Builds the text project into a game: a copy of the player with the project data and its size\n"
    "appended, marked executable. OUT defaults to IN without its .xml extension (with .exe for\n"
    "Windows).\n\n"
    "  -o OUT          the file to write (with --web: the folder)\n"
    "  --windows       a game for Windows: a copy of quor-player.exe, one file that runs by itself\n"
    "  --player PATH   the player to copy (default: quor-player-stripped beside quor, the player\n"
    "                  without symbols that the build makes beside quor-player; with --web the\n"
    "                  folder of the web player, default web/ beside quor)\n"
    "  --data-only     write the project data block alone, without player and size\n"
    "  --web           write a folder for a web server instead: index.html, the web player\n"
    "                  (quor-web-player.js and .wasm) and the project data (game.quor)\n"
    "  --strict        refuse the project when it has warnings\n"
    "  --playground    write the playground instead, a folder for a web server: a page to write,\n"
    "                  play, share and download games in, with the players quor build takes by\n"
    "                  default (docs/playground.md)\n\n"
    "Nothing is written when the project has an error, or when OUT is IN or the player.\n";

std::string DefaultOutput(const std::string& Input, TPlayerKind Kind) {
  const std::string Extension = ".xml";
  const std::string Program = Kind == TPlayerKind::Windows ? ".exe" : "";
  // The extension must match exactly, and something must stand before it: an input named just .xml
  // fails the size test and becomes .xml.game instead of an empty name.
  if (Input.size() > Extension.size() && Input.compare(Input.size() - Extension.size(), Extension.size(), Extension) == 0)
    return Input.substr(0, Input.size() - Extension.size()) + Program;
  // Without an extension to drop, the Linux default would equal the input, so level becomes
  // level.game, or level.exe for Windows.
  return Input + (Kind == TPlayerKind::Windows ? Program : ".game");
}

int RunBuild(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed =
      ParseCommandArguments(Arguments, {{"-o", true}, {"--windows", false}, {"--player", true}, {"--data-only", false}, {"--web", false}, {"--strict", false}, {"--playground", false}}, 0, 1, "build");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  if (Parsed.Has("--playground")) {
    // Options holds each given option once, so a size of 2 with -o present means --playground and
    // -o alone; adding --strict makes it 3 and is refused.
    if (!Parsed.Positional.empty() || Parsed.Options.size() != 2 || !Parsed.Has("-o"))
      ShowFatalError("--playground takes -o DIR and nothing else");
    WritePlaygroundFolder(*Parsed.Get("-o"));
    return 0;
  }
  // Positional[0] is read next, so this relies on ShowFatalError not returning.
  if (Parsed.Positional.empty()) ShowFatalError("expected an input (see quor build --help)");
  const std::string& Input = Parsed.Positional[0];
  const TPlayerKind Kind = Parsed.Has("--windows") ? TPlayerKind::Windows : TPlayerKind::Linux;
  const std::string Output = Parsed.Get("-o").value_or(DefaultOutput(Input, Kind));
  // Done before the project is built, and for the default name as well as for -o.
  RefuseOutputOverInput(Output, Input);
  // The flags add up as 0 or 1, so any two of them exceed 1; none at all is the plain Linux game.
  if (Parsed.Has("--data-only") + Parsed.Has("--web") + Parsed.Has("--windows") > 1)
    ShowFatalError("--data-only, --web and --windows exclude each other");
  const std::vector<std::uint8_t> Data = BuildProjectData(Input, Parsed.Has("--strict"));
  if (Parsed.Has("--web")) {
    // The stem drops folder and extension: games/pong.xml hands over pong.
    WriteWebFolder(Output, Data, std::filesystem::path(Input).stem().string(),
                   FindWebPlayer(Parsed.Get("--player").value_or("")));
  } else if (Parsed.Has("--data-only")) {
    WriteOutputFile(Output, Data, false);
  } else {
    const std::string Player = FindPlayer(Parsed.Get("--player").value_or(""), Kind);
    // The player's path is known only after FindPlayer, so this second check stands here, still
    // ahead of the write.
    RefuseOutputOverInput(Output, Player);
    // The player is read and packed in memory before WriteOutputFile is called, so a failure there
    // leaves the output untouched.
    WriteOutputFile(Output, PackProject(ReadPlayer(Player, Kind), Data), true);
  }
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(build, "builds a text project into a game (a packed player)", RunBuild);

} // namespace quor::tools
