// A small blocking HTTP/1.0 server: a request head, one file or 404, then the connection closes.
#include "tools/commands/web_server.h"

#include "platform/fatal_error.h"
#include "platform/platform.h"
#include "platform/termination_signals.h"
#include "tools/commands/web_request.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace quor::tools {
namespace {

// A request head larger than this is no browser's asking for a file.
constexpr std::size_t MostHeadBytes = 8192;
// How long the server waits for a client to send its request, and between signal checks.
constexpr int WaitMilliseconds = 200;

// Picks the type by file ending. Browsers compile a .wasm as it streams in only when it comes as
// application/wasm; game.quor matches no ending and goes out as plain bytes.
std::string ContentType(const std::string& Name) {
  if (Name.ends_with(".html")) return "text/html; charset=utf-8";
  if (Name.ends_with(".js")) return "text/javascript";
  if (Name.ends_with(".wasm")) return "application/wasm";
  return "application/octet-stream";
}

// Loops because send may take only part of the data: each round moves Data on and shrinks Size by
// what was accepted.
void SendAll(int Connection, const char* Data, std::size_t Size) {
  while (Size > 0) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // would by default end the whole server.
    const ssize_t Sent = send(Connection, Data, Size, MSG_NOSIGNAL);
    if (Sent <= 0) return;  // the browser went away: nothing to do about it
    Data += Sent;
    Size -= static_cast<std::size_t>(Sent);
  }
}

// The request head up to its blank line, or what arrived before the client stopped sending.
std::string ReadHead(int Connection) {
  std::string Head;
  char Buffer[1024];
  // Searches the whole head again after each read, so a blank line split between two reads is
  // still found. The size is tested before reading, so a head can end up to 1023 bytes over the
  // limit.
  while (Head.size() < MostHeadBytes && Head.find("\r\n\r\n") == std::string::npos) {
    pollfd Waiting{Connection, POLLIN, 0};
    // Ten waits of 200 ms: a client silent for two seconds is given up, and what came so far is
    // parsed.
    if (poll(&Waiting, 1, WaitMilliseconds * 10) <= 0) break;
    const ssize_t Received = recv(Connection, Buffer, sizeof Buffer, 0);
    if (Received <= 0) break;
    Head.append(Buffer, static_cast<std::size_t>(Received));
  }
  return Head;
}

} // namespace

TWebFolderServer::TWebFolderServer(std::string ServedFolder, int RequestedPort) : Folder(std::move(ServedFolder)) {
  Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Listener < 0) ShowFatalError(std::string("cannot open a socket: ") + std::strerror(errno));
  const int On = 1;
  // Lets a restarted server bind its port again while connections of the previous run are still in
  // TIME_WAIT.
  setsockopt(Listener, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  // Loopback only: other machines cannot connect.
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Address.sin_port = htons(static_cast<std::uint16_t>(RequestedPort));
  if (bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 || listen(Listener, 16) != 0)
    ShowFatalError("cannot serve on 127.0.0.1 port " + std::to_string(RequestedPort) + ": " + std::strerror(errno));
  // Reads the bound address back, since with a requested port of 0 only the system knows which
  // port it picked.
  socklen_t Length = sizeof Address;
  getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length);
  Port = ntohs(Address.sin_port);
}

TWebFolderServer::~TWebFolderServer() { close(Listener); }

void TWebFolderServer::ServeUntilTerminated() {
  while (!TerminationSignal()) {
    pollfd Waiting{Listener, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the loop condition, so a termination signal is
    // noticed within about 200 ms when no client is connecting.
    if (poll(&Waiting, 1, WaitMilliseconds) <= 0) continue;
    const int Connection = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (Connection < 0) continue;
    Answer(Connection);
    close(Connection);
  }
}

void TWebFolderServer::Answer(int Connection) const {
  const std::optional<std::string> Name = RequestedWebFile(ReadHead(Connection));
  std::error_code Error;
  // The empty fallback only keeps this line valid without a name; the test below checks Name first
  // and never looks at that path.
  const std::filesystem::path Path = std::filesystem::path(Folder) / Name.value_or("");
  // The overload with an error code reports a missing or unreadable path as false instead of
  // throwing, so it becomes a 404.
  if (!Name || !std::filesystem::is_regular_file(Path, Error)) {
    const std::string Missing = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    SendAll(Connection, Missing.data(), Missing.size());
    return;
  }
  const std::vector<std::uint8_t> Body = Platform().ReadWholeFile(Path.string());
  // Content-Length comes from the bytes already read, so it matches the body sent. With no-store a
  // reload fetches the files again and shows a rebuilt game.
  const std::string Head = "HTTP/1.0 200 OK\r\nContent-Type: " + ContentType(*Name) + "\r\nContent-Length: " +
                           std::to_string(Body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
  SendAll(Connection, Head.data(), Head.size());
  SendAll(Connection, reinterpret_cast<const char*>(Body.data()), Body.size());
}

} // namespace quor::tools
