// From a text project to project data and packed games: what build, run, check and render share.
#pragma once

#include "tools/format/text_project.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quor::tools {

// The data block of the text project at Path; every error is fatal and located. Warnings are
// printed on standard error; with Strict they are fatal too.
std::vector<std::uint8_t> BuildProjectData(const std::string& Path, bool Strict = false);

// The project at Path: a text project (a file that starts with '<'), a packed game or a data
// block, whose components go by the names quor dump gives them.
TTextProject ReadAnyProject(const std::string& Path);

// The project of the packed game or data block at Path; a text project there is refused with a
// message that says so (it is built, not dumped).
std::unique_ptr<TQuorComponent> ReadBuiltProject(const std::string& Path);

// Which player a game is packed into: this platform's, or the Windows one (quor-player.exe).
enum class TPlayerKind { Linux, Windows };

// The player to pack games into: PlayerPath when given, else quor-player-stripped beside this
// program (the player without symbols, which the build makes beside quor-player), or for Windows
// games quor-player.exe beside it or in the build's windows/ folder.
std::string FindPlayer(const std::string& PlayerPath, TPlayerKind Kind = TPlayerKind::Linux);
// The player FindPlayer takes when none is given, or none when there is none.
std::optional<std::string> FindDefaultPlayer(TPlayerKind Kind);
// Its bytes; a file that is no program, or no Windows program for a Windows game, is fatal.
std::vector<std::uint8_t> ReadPlayer(const std::string& PlayerPath, TPlayerKind Kind = TPlayerKind::Linux);

} // namespace quor::tools
