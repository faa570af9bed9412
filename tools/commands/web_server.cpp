// A small HTTP/1.0 server on one thread: every connection is a request head, one file (or its
// head alone, or 404, or 408 for a head that does not come), and then it closes. Sockets do not
// block, so a slow or idle client waits alone.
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

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quor::tools {
namespace {

using TClock = std::chrono::steady_clock;

// How long the server sleeps at most between signal checks.
constexpr std::chrono::milliseconds WaitAtMost{200};
// More clients than this wait in the listening queue until one is done.
constexpr std::size_t MostConnections = 64;

// Matches the end of the name, case and all, so index.html is sent as HTML and game.quor falls
// through to the plain byte type. Browsers compile WebAssembly while it streams in only when it
// arrives as application/wasm.
std::string ContentType(const std::string& Name) {
  if (Name.ends_with(".html")) return "text/html; charset=utf-8";
  if (Name.ends_with(".js")) return "text/javascript";
  if (Name.ends_with(".wasm")) return "application/wasm";
  if (Name.ends_with(".css")) return "text/css";
  if (Name.ends_with(".json")) return "application/json";
  return "application/octet-stream";
}

// Every file under Folder by its path in it, as requests name them.
std::set<std::string, std::less<>> FolderFiles(const std::filesystem::path& Folder) {
  std::set<std::string, std::less<>> Files;
  std::error_code Error;
  // The overloads taking Error do not throw: the walk ends at the first failure, and the files
  // found until then are kept. generic_string gives forward slashes, the form in which a request
  // spells a subfolder.
  for (std::filesystem::recursive_directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
    if (It->is_regular_file(Error)) Files.insert(std::filesystem::relative(It->path(), Folder, Error).generic_string());
  return Files;
}

// Status is the code with its reason, such as "404 Not Found". The empty line ends the head, and
// the zero length tells the client that no body follows.
std::string EmptyAnswer(const char* Status) {
  return std::string("HTTP/1.0 ") + Status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace

// Served is built from the member Folder, not from the parameter, which has been moved from. This
// relies on Folder being declared before Served in the class, since members are initialised in
// that order.
TWebFolderServer::TWebFolderServer(std::string ServedFolder, int RequestedPort)
    : Folder(std::move(ServedFolder)), Served(FolderFiles(Folder)) {
  Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (Listener < 0) ShowFatalError(std::string("cannot open a socket: ") + std::strerror(errno));
  const int On = 1;
  // Lets a restarted server bind the port while connections of the previous run still linger in
  // TIME_WAIT.
  setsockopt(Listener, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Address.sin_port = htons(static_cast<std::uint16_t>(RequestedPort));
  if (bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 || listen(Listener, 64) != 0)
    ShowFatalError("cannot serve on 127.0.0.1 port " + std::to_string(RequestedPort) + ": " + std::strerror(errno));
  // For port 0 the system has chosen a port at bind, so the real number is read back for GetPort.
  socklen_t Length = sizeof Address;
  getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length);
  Port = ntohs(Address.sin_port);
}

TWebFolderServer::~TWebFolderServer() {
  for (const TConnection& Connection : Connections) close(Connection.Socket);
  close(Listener);
}

void TWebFolderServer::ServeUntilTerminated() {
  std::vector<pollfd> Waiting;
  while (!TerminationSignal()) {
    Waiting.clear();
    // The sleep ends at the earliest deadline of a connection, or after WaitAtMost so that the
    // termination signal is checked again.
    TClock::time_point Wake = TClock::now() + WaitAtMost;
    for (const TConnection& Connection : Connections) {
      Waiting.push_back({Connection.Socket, static_cast<short>(Connection.Answered ? POLLOUT : POLLIN), 0});
      Wake = std::min(Wake, Connection.Deadline);
    }
    const bool Listening = Connections.size() < MostConnections;
    if (Listening) Waiting.push_back({Listener, POLLIN, 0});
    // Rounded up, because poll counts whole milliseconds: with 0.4 ms left, rounding down would
    // give 0 and spin until the deadline. A deadline already past gives a negative count, which
    // becomes 0.
    const auto Timeout = std::chrono::ceil<std::chrono::milliseconds>(Wake - TClock::now());
    // A signal interrupts poll with an error; going round again checks TerminationSignal.
    if (poll(Waiting.data(), Waiting.size(), static_cast<int>(std::max<long>(0, Timeout.count()))) < 0) continue;

    const TClock::time_point Now = TClock::now();
    std::vector<TConnection> Open;
    for (std::size_t I = 0; I < Connections.size(); ++I) {
      TConnection& Connection = Connections[I];
      bool Done = false;
      if (Waiting[I].revents != 0) {
        if (Connection.Answered) Done = Send(Connection);
        else Receive(Connection);
      }
      // Checked after the socket's events, so a request completed just now already has the later
      // deadline that Answer set. A 408 goes out the same way as a file, with AnswerSeconds to be
      // taken.
      if (!Done && Now >= Connection.Deadline) {
        if (Connection.Answered) Done = true;  // a client that does not take its answer
        else Answer(Connection, EmptyAnswer("408 Request Timeout"));
      }
      if (Done) close(Connection.Socket);
      else Open.push_back(std::move(Connection));
    }
    // Accept comes after this, since it appends to Connections: clients added earlier would be
    // lost here and would have no entry in Waiting.
    Connections = std::move(Open);
    if (Listening && (Waiting.back().revents & POLLIN) != 0) Accept();
  }
}

void TWebFolderServer::Accept() {
  // Takes all the clients that are queued, up to the limit. The listener does not block, so
  // accept4 fails once the queue is empty.
  while (Connections.size() < MostConnections) {
    const int Socket = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (Socket < 0) return;
    TConnection Connection;
    Connection.Socket = Socket;
    // Set once and not moved by Receive, so a client that sends a byte now and then still has to
    // finish its head in time.
    Connection.Deadline = TClock::now() + RequestSeconds;
    Connections.push_back(std::move(Connection));
  }
}

void TWebFolderServer::Receive(TConnection& Connection) {
  char Buffer[1024];
  const ssize_t Received = recv(Connection.Socket, Buffer, sizeof Buffer, 0);
  if (Received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  // A client that stopped sending gets the answer to what it sent.
  if (Received > 0) Connection.Received.append(Buffer, static_cast<std::size_t>(Received));
  // Zero means the client closed its sending side. That and a real error are answered from what
  // has arrived, so a partial head gets 404.
  if (Received <= 0 || IsWholeRequestHead(Connection.Received)) Answer(Connection, AnswerTo(Connection.Received));
}

bool TWebFolderServer::Send(TConnection& Connection) {
  // Without MSG_NOSIGNAL, writing to a connection the browser has closed would raise SIGPIPE,
  // which by default ends the process.
  const ssize_t Sent = send(Connection.Socket, Connection.Answer.data() + Connection.Sent,
                            Connection.Answer.size() - Connection.Sent, MSG_NOSIGNAL);
  if (Sent < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;  // the browser went away
  // The socket may take only part of the answer; Sent remembers where the next call goes on.
  Connection.Sent += static_cast<std::size_t>(Sent);
  return Connection.Sent == Connection.Answer.size();
}

// Turns the connection from reading to writing: from the next round on, poll waits for POLLOUT and
// Send is called instead of Receive.
void TWebFolderServer::Answer(TConnection& Connection, std::string Text) const {
  Connection.Answer = std::move(Text);
  Connection.Answered = true;
  Connection.Deadline = TClock::now() + AnswerSeconds;
}

std::string TWebFolderServer::AnswerTo(const std::string& Head) const {
  const std::optional<TWebRequest> Request = RequestedWebFile(Head, Served);
  std::error_code Error;
  const std::filesystem::path Path = std::filesystem::path(Folder) / (Request ? Request->File : "");
  // Served was listed at the start, so a file deleted since then is caught here and answered with
  // 404.
  if (!Request || !std::filesystem::is_regular_file(Path, Error)) return EmptyAnswer("404 Not Found");
  const std::vector<std::uint8_t> Body = Platform().ReadWholeFile(Path.string());
  // The length is that of the whole file for HEAD as well, as GET would report it. With no-store
  // the browser keeps no copy, so a reload fetches the file as it is now.
  std::string Answer = "HTTP/1.0 200 OK\r\nContent-Type: " + ContentType(Request->File) + "\r\nContent-Length: " +
                       std::to_string(Body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
  if (Request->WithBody) Answer.append(Body.begin(), Body.end());
  return Answer;
}

} // namespace quor::tools
