// Xvfb on a display number it picks itself.
#include "tests/support/virtual_display.h"

#include <gtest/gtest.h>

namespace quor::test {

std::unique_ptr<TVirtualDisplay> TVirtualDisplay::Start(int ScreenWidth, int ScreenHeight) {
  if (!ProgramAvailable("Xvfb")) return nullptr;
  std::unique_ptr<TVirtualDisplay> Display(new TVirtualDisplay());
  // Xvfb picks a free display number and writes it to standard output once it accepts clients.
  const std::string NumberFile = Display->Directory.File("display");
  Display->Server = std::make_unique<TChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                               std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24"},
      std::vector<std::string>{}, NumberFile, Display->Directory.File("log"));
  for (int Attempt = 0; Attempt < 1000; ++Attempt) {
    const std::string Number = ReadTextFile(NumberFile);
    if (!Number.empty() && Number.back() == '\n') {
      Display->DisplayName = ":" + Number.substr(0, Number.size() - 1);
      return Display;
    }
    if (Display->Server->WaitForExit(0.02)) break;
  }
  ADD_FAILURE() << "Xvfb did not start: " << ReadTextFile(Display->Directory.File("log"));
  return nullptr;
}

} // namespace quor::test
