// quor run --web's static web server: one folder's files over HTTP on 127.0.0.1.
#pragma once

#include <string>

namespace quor::tools {

class TWebFolderServer {
public:
  // Listens on 127.0.0.1 at Port (0: a free port the system picks); a port that cannot be had is
  // fatal.
  TWebFolderServer(std::string Folder, int Port);
  ~TWebFolderServer();
  TWebFolderServer(const TWebFolderServer&) = delete;
  TWebFolderServer& operator=(const TWebFolderServer&) = delete;

  int GetPort() const { return Port; }
  // Answers requests one at a time until a termination signal arrives (TOrderlyTermination).
  void ServeUntilTerminated();

private:
  void Answer(int Connection) const;

  std::string Folder;
  int Port = 0;
  int Listener = -1;
};

} // namespace quor::tools
