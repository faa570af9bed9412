// Parsing a request line: only the exact names of the folder's files are ever served, so no path
// the request spells can reach beyond them.
#include "tools/commands/web_request.h"

namespace quor::tools {

std::optional<TWebRequest> RequestedWebFile(std::string_view Head, const std::set<std::string, std::less<>>& Served) {
  TWebRequest Request;
  constexpr std::string_view Get = "GET /", HeadOnly = "HEAD /";
  if (Head.starts_with(Get)) {
    Head.remove_prefix(Get.size());
  } else if (Head.starts_with(HeadOnly)) {
    Head.remove_prefix(HeadOnly.size());
    Request.WithBody = false;
  } else {
    return std::nullopt;
  }
  const std::size_t TargetEnd = Head.find(' ');
  if (TargetEnd == std::string_view::npos || !Head.substr(TargetEnd + 1).starts_with("HTTP/")) return std::nullopt;
  // The test mode's settings ride in the query; the page reads them, the server does not.
  std::string_view Name = Head.substr(0, TargetEnd);
  Name = Name.substr(0, Name.find_first_of("?#"));
  if (Name.empty()) Name = "index.html";
  const auto Found = Served.find(Name);
  if (Found == Served.end()) return std::nullopt;
  Request.File = *Found;
  return Request;
}

bool IsWholeRequestHead(std::string_view Received) {
  return Received.size() >= MostRequestHeadBytes || Received.find("\r\n\r\n") != std::string_view::npos;
}

} // namespace quor::tools
