// The one thing quor run --web's server reads from outside: the head of an HTTP request.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quor::tools {

// A request head larger than this is no browser's asking for a file.
inline constexpr std::size_t MostRequestHeadBytes = 8192;

struct TWebRequest {
  std::string File;       // one of the folder's files
  bool WithBody = true;   // GET; a HEAD request is answered with the head alone
};

// The file of a web folder that a GET or HEAD request's head asks for ("/" is index.html), when
// it is one of Served, the folder's files by their paths in it ("index.html", "examples/bounce.xml");
// none for anything else, which the server answers with 404 Not Found.
std::optional<TWebRequest> RequestedWebFile(std::string_view Head, const std::set<std::string, std::less<>>& Served);

// Whether Received holds a request's whole head (up to its blank line), or as much as the server
// reads of one.
bool IsWholeRequestHead(std::string_view Received);

} // namespace quor::tools
