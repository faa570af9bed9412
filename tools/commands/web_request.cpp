// Parsing a request line: only the exact names of the folder's files are ever served, so no path
// the request spells can reach beyond them.
#include "tools/commands/web_request.h"

#include <array>

namespace quor::tools {
namespace {

constexpr std::array<std::string_view, 4> ServedFiles = {"index.html", "quor-web-player.js", "quor-web-player.wasm",
                                                         "game.quor"};

} // namespace

std::optional<std::string> RequestedWebFile(std::string_view Head) {
  constexpr std::string_view Method = "GET /";
  if (!Head.starts_with(Method)) return std::nullopt;
  const std::string_view Rest = Head.substr(Method.size());
  const std::size_t TargetEnd = Rest.find(' ');
  if (TargetEnd == std::string_view::npos || !Rest.substr(TargetEnd + 1).starts_with("HTTP/")) return std::nullopt;
  // The test mode's settings ride in the query; the page reads them, the server does not.
  std::string_view Name = Rest.substr(0, TargetEnd);
  Name = Name.substr(0, Name.find_first_of("?#"));
  if (Name.empty()) Name = ServedFiles[0];
  for (const std::string_view Served : ServedFiles)
    if (Name == Served) return std::string(Served);
  return std::nullopt;
}

} // namespace quor::tools
