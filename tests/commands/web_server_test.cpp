// quor run --web's server on 127.0.0.1: clients side by side, HEAD, and 408 for a request that
// does not come in full. Its player files are stand-ins: the server only passes them on.
#include "tests/commands/tool_commands_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

namespace quor::test {
namespace {

// A client connection, closed when the object goes.
class TClient {
public:
  explicit TClient(int Port) : Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Address.sin_port = htons(static_cast<std::uint16_t>(Port));
    Connected = connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
  }
  ~TClient() { close(Socket); }
  TClient(const TClient&) = delete;
  TClient& operator=(const TClient&) = delete;

  void Send(const std::string& Text) const { send(Socket, Text.data(), Text.size(), MSG_NOSIGNAL); }
  // Whether anything arrived (or the server closed) within Milliseconds.
  bool Answered(int Milliseconds) const {
    pollfd Waiting{Socket, POLLIN, 0};
    return poll(&Waiting, 1, Milliseconds) > 0;
  }
  // All the server sends until it closes, waiting at most TimeoutSeconds in all.
  std::string Answer(int TimeoutSeconds = 20) const {
    std::string Text;
    const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(TimeoutSeconds);
    char Buffer[4096];
    while (Answered(static_cast<int>(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                           End - std::chrono::steady_clock::now()).count())))) {
      const ssize_t Received = recv(Socket, Buffer, sizeof Buffer, 0);
      if (Received <= 0) break;
      Text.append(Buffer, static_cast<std::size_t>(Received));
    }
    return Text;
  }

  bool Connected = false;

private:
  int Socket;
};

class WebServer : public ToolCommands {
protected:
  void SetUp() override {
    std::filesystem::create_directory(File("player"));
    Write("player/quor-web-player.js", "// the player's script");
    Write("player/quor-web-player.wasm", std::string(200000, 'w'));
    Run = std::make_unique<TChildProcess>(
        std::vector<std::string>{QUOR_BUILD_DIR "/quor", "run", "--web", "--player", File("player").string(),
                                 QUOR_SOURCE_DIR "/examples/bounce.xml"},
        std::vector<std::string>{}, File("address.txt").string());
    std::string Address;
    for (int Attempt = 0; Attempt < 300 && Address.find('\n') == std::string::npos; ++Attempt) {
      Address = ReadTextFile(File("address.txt"));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(Address.starts_with("http://127.0.0.1:")) << Address;
    Port = std::stoi(Address.substr(17));
  }
  void TearDown() override {
    if (!Run) return;
    Run->Signal(SIGINT);
    EXPECT_EQ(Run->WaitForExit(10), 128 + SIGINT);
  }

  std::unique_ptr<TChildProcess> Run;
  int Port = 0;
};

std::string Body(const std::string& Answer) {
  const std::size_t End = Answer.find("\r\n\r\n");
  return End == std::string::npos ? std::string() : Answer.substr(End + 4);
}

TEST_F(WebServer, AnswersGetAndHeadForTheFolderFilesOnly) {
  const struct {
    const char* Request;
    const char* Status;
    std::size_t BodySize;
  } Cases[] = {
      {"GET /quor-web-player.wasm HTTP/1.1\r\n\r\n", "HTTP/1.0 200 OK\r\n", 200000},
      {"HEAD /quor-web-player.wasm HTTP/1.1\r\n\r\n", "HTTP/1.0 200 OK\r\n", 0},
      {"HEAD / HTTP/1.1\r\n\r\n", "HTTP/1.0 200 OK\r\n", 0},
      {"GET /../address.txt HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found\r\n", 0},
      {"HEAD /favicon.ico HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found\r\n", 0},
  };
  for (const auto& Case : Cases) {
    const TClient Client(Port);
    Client.Send(Case.Request);
    const std::string Answer = Client.Answer();
    EXPECT_TRUE(Answer.starts_with(Case.Status)) << Case.Request << Answer.substr(0, 60);
    EXPECT_EQ(Body(Answer).size(), Case.BodySize) << Case.Request;
  }
  // HEAD names the size GET sends.
  const TClient Head(Port);
  Head.Send("HEAD /quor-web-player.wasm HTTP/1.1\r\n\r\n");
  EXPECT_NE(Head.Answer().find("Content-Length: 200000\r\n"), std::string::npos);
}

TEST_F(WebServer, ServesOthersWhileSlowAndIdleClientsWait) {
  // One client sends its request a byte at a time and stops halfway; twenty others send nothing.
  const TClient Slow(Port);
  for (const char Character : std::string("GET /index.h")) {
    Slow.Send(std::string(1, Character));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::unique_ptr<TClient>> Idle;
  for (int I = 0; I < 20; ++I) Idle.push_back(std::make_unique<TClient>(Port));
  const TClient Normal(Port);
  ASSERT_TRUE(Normal.Connected);
  Normal.Send("GET /index.html HTTP/1.1\r\n\r\n");
  const std::string Page = Normal.Answer();
  EXPECT_TRUE(Page.starts_with("HTTP/1.0 200 OK\r\n")) << Page.substr(0, 60);
  EXPECT_NE(Body(Page).find("<canvas"), std::string::npos);
  // Served before the waiting clients got anything.
  EXPECT_FALSE(Slow.Answered(0));
  for (const auto& Client : Idle) EXPECT_FALSE(Client->Answered(0));
  // Then the unfinished requests are answered 408 and closed.
  EXPECT_TRUE(Slow.Answer().starts_with("HTTP/1.0 408 Request Timeout\r\n"));
  for (const auto& Client : Idle) EXPECT_TRUE(Client->Answer().starts_with("HTTP/1.0 408 Request Timeout\r\n"));
}

} // namespace
} // namespace quor::test
