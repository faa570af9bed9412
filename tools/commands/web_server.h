// quor run --web's static web server: one folder's files over HTTP on 127.0.0.1.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace quor::tools {

class TWebFolderServer {
public:
  // Listens on 127.0.0.1 at Port (0: a free port the system picks); a port that cannot be had is
  // fatal. Serves the files Folder holds now, in it and its subfolders, and no others.
  TWebFolderServer(std::string Folder, int Port);
  ~TWebFolderServer();
  TWebFolderServer(const TWebFolderServer&) = delete;
  TWebFolderServer& operator=(const TWebFolderServer&) = delete;

  int GetPort() const { return Port; }
  // Serves its clients side by side, each connection one request, until a termination signal
  // arrives (TOrderlyTermination). A request whose head has not arrived in full within
  // RequestSeconds is answered 408 Request Timeout; a client that has not taken its answer within
  // AnswerSeconds is dropped.
  void ServeUntilTerminated();

  static constexpr std::chrono::seconds RequestSeconds{5};
  static constexpr std::chrono::seconds AnswerSeconds{30};

private:
  struct TConnection {
    int Socket = -1;
    std::string Received;
    std::string Answer;  // head and body, once the request is answered
    std::size_t Sent = 0;
    bool Answered = false;
    std::chrono::steady_clock::time_point Deadline;
  };

  void Accept();
  // Reads what the client sent; answers once the head is whole or the client stopped sending.
  void Receive(TConnection& Connection);
  // Sends what the socket takes; true when all of the answer is sent or the client is gone.
  static bool Send(TConnection& Connection);
  void Answer(TConnection& Connection, std::string Text) const;
  std::string AnswerTo(const std::string& Head) const;

  std::string Folder;
  std::set<std::string, std::less<>> Served;
  int Port = 0;
  int Listener = -1;
  std::vector<TConnection> Connections;
};

} // namespace quor::tools
