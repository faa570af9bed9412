// Test helpers for the web player: a static web server on 127.0.0.1 and pages loaded in
// headless Chromium, with their console, screenshot or document.
#pragma once

#include "tests/support/child_process.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::test {

// python3's http.server serving Directory on a free port of 127.0.0.1; stopped (by its process
// id) when the object goes.
class TWebServer {
public:
  explicit TWebServer(const std::string& Directory);
  // The address of Path under the served folder.
  std::string Address(const std::string& Path) const;
  // The requests it answered so far, one a line.
  std::string RequestLog() const;

private:
  TTemporaryDirectory Logs;
  std::unique_ptr<TChildProcess> Server;
  int Port = 0;
};

struct TPageRun {
  std::vector<std::string> Console;  // the page's console messages, in order
  std::string Document;              // the document at the end, when asked for
  bool Ended = false;                // the browser ended within the time allowed
};

// Loads Address in headless Chromium (software WebGL, sound without a click) with a window of
// 800 x 600 and lets the page run for VirtualSeconds of its time (timers run without waiting);
// then writes its screenshot to ScreenshotPath, or with an empty path keeps its document.
TPageRun RunPage(const std::string& Address, const std::string& ScreenshotPath, double VirtualSeconds = 30);

// Runs touch_page.py on Address with Steps: the page in headless Chromium, driven through the
// DevTools protocol with touch emulation on, in real time.
TProgramResult DrivePage(const std::string& Address, const std::vector<std::string>& Steps);

// The console message that starts with Prefix, without it; empty when there is none.
std::string ConsoleValue(const TPageRun& Run, const std::string& Prefix);

} // namespace quor::test
