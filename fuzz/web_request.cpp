// Fuzz target: quor run --web's request reading, a head that arrives in pieces, and its parsing,
// which must name one of the folder's files or none.
#include "tools/commands/web_request.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  // The first byte is the size of the pieces the rest arrives in, as the server receives them.
  const std::size_t Piece = Data[0] % 64 + 1;
  const std::string_view Sent(reinterpret_cast<const char*>(Data + 1), Size - 1);
  std::string Received;
  while (Received.size() < Sent.size() && !quor::tools::IsWholeRequestHead(Received))
    Received.append(Sent.substr(Received.size(), Piece));
  // The server stops reading once a head is whole, and never before the most it reads.
  if (Received.size() >= Piece + quor::tools::MostRequestHeadBytes) std::abort();
  static const std::set<std::string, std::less<>> Served = {"index.html", "game.quor", "examples/bounce.xml"};
  const std::optional<quor::tools::TWebRequest> Request = quor::tools::RequestedWebFile(Received, Served);
  if (Request && !Served.contains(Request->File)) std::abort();
  if (Request && Request->WithBody != Received.starts_with("GET ")) std::abort();
  return 0;
}
