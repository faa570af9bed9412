// quor build --web: a folder that any static web server can serve, the game playable in its page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tools {

// The web player's folder: WebPlayerPath when given, else web/ beside this program (where the
// build puts it); a folder without the player's two files is fatal.
std::string FindWebPlayer(const std::string& WebPlayerPath);

// Writes Directory/index.html (titled with the application's Caption, or GameName when it has
// none; its icon is in the page itself, so browsers ask for no favicon), the web player's quor-web-player.js and .wasm from
// WebPlayerDirectory, and the project data as Directory/game.quor, which the page loads. Makes
// the directory when it does not exist.
void WriteWebFolder(const std::string& Directory, const std::vector<std::uint8_t>& Data, const std::string& GameName,
                    const std::string& WebPlayerDirectory);

} // namespace quor::tools
