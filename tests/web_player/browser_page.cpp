// Starting the web server and Chromium, and reading back what the page said.
#include "tests/web_player/browser_page.h"

#include <chrono>
#include <regex>
#include <thread>

namespace quor::test {

// Runs a local web server and a headless browser as child processes and turns their text output
// into values a test can check. A TWebServer learns its port from the server's own log, so Address
// gives a usable URL once the constructor has read it. RunPage takes such an address and collects
// console messages from the browser's error stream, which ConsoleValue then searches. DrivePage
// hands its steps to a Python script instead and returns that program's result unparsed.
TWebServer::TWebServer(const std::string& Directory) {
  const std::string Log = Logs.File("server.txt");
  // Port 0: the system picks a free one, which the server's first line names.
  Server = std::make_unique<TChildProcess>(
      std::vector<std::string>{"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", Directory},
      std::vector<std::string>{}, Log, Logs.File("errors.txt"));
  const std::regex Serving(R"(port (\d+))");
  // Port 0 means not announced yet; 200 tries 50 ms apart wait about ten seconds at most.
  for (int Attempt = 0; Attempt < 200 && Port == 0; ++Attempt) {
    std::smatch Match;
    const std::string Text = ReadTextFile(Log);
    if (std::regex_search(Text, Match, Serving)) Port = std::stoi(Match[1]);
    else std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string TWebServer::Address(const std::string& Path) const {
  return "http://127.0.0.1:" + std::to_string(Port) + "/" + Path;
}

// http.server logs its requests to standard error, hence errors.txt and not the file the port came
// from.
std::string TWebServer::RequestLog() const { return ReadTextFile(Logs.File("errors.txt")); }

TPageRun RunPage(const std::string& Address, const std::string& ScreenshotPath, double VirtualSeconds) {
  // A fresh profile for each run keeps cache and settings of earlier pages out.
  const TTemporaryDirectory Profile;
  std::vector<std::string> CommandLine = {
      "chromium", "--headless", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required", "--enable-logging=stderr", "--v=0", "--window-size=800,600",
      "--hide-scrollbars", "--no-first-run", "--user-data-dir=" + Profile.File("profile"),
      "--virtual-time-budget=" + std::to_string(static_cast<long>(VirtualSeconds * 1000))};
  CommandLine.push_back(ScreenshotPath.empty() ? "--dump-dom" : "--screenshot=" + ScreenshotPath);
  CommandLine.push_back(Address);
  const TProgramResult Result = RunProgram(CommandLine, {}, 120);
  TPageRun Run;
  Run.Ended = Result.ExitStatus == 0;
  Run.Document = Result.Output;
  // Chromium logs a console message as: ...:INFO:CONSOLE:LINE] "TEXT", source: ...
  const std::regex Message(R"re(:CONSOLE:\d+\] "(.*)", source: )re");
  // The greedy group runs to the line's last quote before ", source: ", so quotes inside a message
  // survive.
  for (std::sregex_iterator It(Result.Errors.begin(), Result.Errors.end(), Message), End; It != End; ++It)
    Run.Console.push_back((*It)[1]);
  return Run;
}

TProgramResult DrivePage(const std::string& Address, const std::vector<std::string>& Steps) {
  std::vector<std::string> CommandLine = {"python3", QUOR_SOURCE_DIR "/tests/web_player/touch_page.py", Address};
  CommandLine.insert(CommandLine.end(), Steps.begin(), Steps.end());
  return RunProgram(CommandLine, {}, 120);
}

// The first match wins: "quor: done 30" with prefix "quor: done " gives "30".
std::string ConsoleValue(const TPageRun& Run, const std::string& Prefix) {
  for (const std::string& Line : Run.Console)
    if (Line.starts_with(Prefix)) return Line.substr(Prefix.size());
  return {};
}

} // namespace quor::test
