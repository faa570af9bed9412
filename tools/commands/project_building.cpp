// Building text projects and writing the results.
#include "tools/commands/project_building.h"

#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "platform/pe_image.h"
#include "platform/platform.h"
#include "tools/format/generated_names.h"
#include "tools/format/project_input.h"
#include "tools/format/xml_project_reader.h"

#include <unistd.h>

#include <cstdio>

namespace quor::tools {

std::vector<std::uint8_t> BuildProjectData(const std::string& Path, bool Strict) {
  const TTextProject Project = ReadTextProject(TSourceFile::Load(Path));
  for (const std::string& Warning : Project.Warnings) std::fprintf(stderr, "%s\n", Warning.c_str());
  // Warnings nobody could read would make a suspect project pass for a sound one.
  if (!Project.Warnings.empty() && std::ferror(stderr))
    ShowFatalError(Path + ": cannot write its " + std::to_string(Project.Warnings.size()) + " warning" +
                   (Project.Warnings.size() == 1 ? "" : "s") + " to standard error");
  if (Strict && !Project.Warnings.empty())
    ShowFatalError(Path + ": " + std::to_string(Project.Warnings.size()) + " warning" +
                   (Project.Warnings.size() == 1 ? "" : "s") + ", which --strict makes errors");
  return WriteProjectData(*Project.Root);
}

namespace {
// XML, also after a UTF-8 byte-order mark, which the XML reader skips as well.
bool IsTextProject(const TSourceFile& Source) {
  const std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  const std::size_t Start = Source.GetText().starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
  const std::size_t First = Source.GetText().find_first_not_of(" \t\r\n", Start);
  return First != std::string::npos && Source.GetText()[First] == '<';
}
} // namespace

TTextProject ReadAnyProject(const std::string& Path) {
  TSourceFile Source = TSourceFile::Load(Path);
  if (IsTextProject(Source)) return ReadTextProject(Source);
  // Project data keeps no names: its components go by the names its dump gives them.
  TTextProject Project;
  Project.Root = LoadProjectFile(Path);
  Project.Names = GenerateReferencedNames(*Project.Root);
  return Project;
}

std::unique_ptr<TQuorComponent> ReadBuiltProject(const std::string& Path) {
  if (IsTextProject(TSourceFile::Load(Path)))
    ShowFatalError(Path + " is a text project: dump reads a game or a data block that quor build made");
  return LoadProjectFile(Path);
}

namespace {
// Whatever --player names must at least be a program: a game built on anything else cannot start.
std::vector<std::uint8_t> ReadProgram(const std::string& Path) {
  std::vector<std::uint8_t> Program = Platform().ReadWholeFile(Path);
  if (!IsExecutable(Program)) ShowFatalError(Path + " is not a program: the player must be a copy of quor-player");
  return Program;
}
} // namespace

std::optional<std::string> FindDefaultPlayer(TPlayerKind Kind) {
  const std::string Tool = Platform().ExecutablePath();
  const std::size_t Slash = Tool.rfind('/');
  const std::string Folder = Slash == std::string::npos ? std::string() : Tool.substr(0, Slash + 1);
  // Installed beside quor, or for Windows also where the build makes it.
  const std::vector<std::string> Names = Kind == TPlayerKind::Linux
                                             ? std::vector<std::string>{"quor-player-stripped"}
                                             : std::vector<std::string>{"quor-player.exe", "windows/quor-player.exe"};
  for (const std::string& Name : Names)
    if (access((Folder + Name).c_str(), R_OK) == 0) return Folder + Name;
  return std::nullopt;
}

std::string FindPlayer(const std::string& PlayerPath, TPlayerKind Kind) {
  if (!PlayerPath.empty()) return PlayerPath;
  if (const std::optional<std::string> Found = FindDefaultPlayer(Kind)) return *Found;
  const std::string Tool = Platform().ExecutablePath();
  const std::string Folder = Tool.substr(0, Tool.rfind('/') + 1);
  // Named where the build puts each player, with the one command that makes it.
  if (Kind == TPlayerKind::Linux)
    ShowFatalError("no player beside quor at " + Folder + "quor-player-stripped: run scripts/build, which makes it "
                   "there, or give one with --player PATH");
  ShowFatalError("no Windows player at " + Folder + "windows/quor-player.exe: run scripts/build, which installs the "
                 "cross compiler g++-mingw-w64-x86-64-posix and makes it there, or give one with --player PATH");
}

std::vector<std::uint8_t> ReadPlayer(const std::string& PlayerPath, TPlayerKind Kind) {
  const std::string Path = FindPlayer(PlayerPath, Kind);
  std::vector<std::uint8_t> Player = ReadProgram(Path);
  if (Kind == TPlayerKind::Windows && !IsPeImage(Player))
    ShowFatalError(Path + " is not a Windows program: --windows needs a copy of quor-player.exe");
  return Player;
}

} // namespace quor::tools
