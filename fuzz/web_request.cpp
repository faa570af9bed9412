// Fuzz target: quor run --web's request parsing, which must name one of the folder's files or none.
#include "tools/commands/web_request.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::optional<std::string> File =
      quor::tools::RequestedWebFile(std::string_view(reinterpret_cast<const char*>(Data), Size));
  if (File && File->find('/') != std::string::npos) std::abort();
  return 0;
}
