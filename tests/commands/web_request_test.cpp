// quor run --web's request parsing: the folder's files and nothing else, however a request spells a path.
#include "tools/commands/web_request.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

// Each row pairs a request head with the file it should give, or nullopt where it is refused. For
// "/?frames=30&key=1-5:left" the query is dropped, which leaves "/", and that stands for
// index.html. HEADER is refused although it starts with HEAD, so the method must match as a whole
// word.
TEST(WebRequest, ServesTheFolderFilesOnly) {
  const std::pair<const char*, std::optional<std::string>> Cases[] = {
      {"HEAD /game.quor HTTP/1.1\r\n\r\n", "game.quor"},
      {"HEAD /../game.quor HTTP/1.1\r\n\r\n", std::nullopt},
      {"HEADER /game.quor HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "index.html"},
      {"GET /?frames=30&key=1-5:left HTTP/1.1\r\n\r\n", "index.html"},
      {"GET /index.html#top HTTP/1.0\r\n\r\n", "index.html"},
      {"GET /quor-web-player.wasm HTTP/1.1\r\n\r\n", "quor-web-player.wasm"},
      {"GET /quor-web-player.js HTTP/1.1\r\n\r\n", "quor-web-player.js"},
      {"GET /game.quor HTTP/1.1\r\n\r\n", "game.quor"},
      {"GET /../game.quor HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET //etc/passwd HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET /game.quor/ HTTP/1.1\r\n\r\n", std::nullopt},
      {"POST /game.quor HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET /game.quor", std::nullopt},
      {"GET /game.quor FTP/1.0\r\n\r\n", std::nullopt},
      {"", std::nullopt},
      // A playground's folder has subfolders.
      {"GET /examples/bounce.xml HTTP/1.1\r\n\r\n", "examples/bounce.xml"},
      {"GET /examples/../game.quor HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET /examples/ HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET /examples HTTP/1.1\r\n\r\n", std::nullopt},
      {"GET /examples/bounce.xml/ HTTP/1.1\r\n\r\n", std::nullopt},
  };
  // The set holds files and no folders, which is why /examples and /examples/ are both refused.
  const std::set<std::string, std::less<>> Served = {"index.html", "quor-web-player.js", "quor-web-player.wasm", "game.quor",
                                                     "examples/bounce.xml"};
  for (const auto& [Head, File] : Cases) {
    const std::optional<TWebRequest> Request = RequestedWebFile(Head, Served);
    // Turning the result into an optional file name lets one comparison cover both accepted and
    // refused requests.
    EXPECT_EQ(Request ? std::optional(Request->File) : std::nullopt, File) << Head;
    if (Request) {
      // GET and HEAD find the same file; WithBody alone tells the server whether to send its
      // contents.
      EXPECT_EQ(Request->WithBody, std::string_view(Head).starts_with("GET")) << Head;
    }
  }
}

// The head ends at an empty line, so "\r\n\r" is still one byte short. Without an empty line, a
// head one byte below MostRequestHeadBytes is still waited for, and one that reaches it counts as
// whole, so reading comes to an end.
TEST(WebRequest, AHeadIsWholeAtItsBlankLineOrAtTheMostTheServerReads) {
  const std::pair<std::string, bool> Cases[] = {
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", true},
      {"GET / HTTP/1.1\r\nHost: x\r\n", false},
      {"GET / HTTP/1.1\r\n\r", false},
      {"", false},
      {std::string(MostRequestHeadBytes - 1, 'x'), false},
      {std::string(MostRequestHeadBytes, 'x'), true},
  };
  // The message is cut to 40 characters because the last two cases are long runs of filler.
  for (const auto& [Received, Whole] : Cases) EXPECT_EQ(IsWholeRequestHead(Received), Whole) << Received.substr(0, 40);
}

} // namespace
} // namespace quor::tools
