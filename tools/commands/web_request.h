// The one thing quor run --web's server reads from outside: the head of an HTTP request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// The file of a web folder that a GET request's head asks for ("/" is index.html), when it is
// one of the folder's files (index.html, the web player's two files, game.quor); none for
// anything else, which the server answers with 404 Not Found.
std::optional<std::string> RequestedWebFile(std::string_view Head);

} // namespace quor::tools
