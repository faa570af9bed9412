// quor-web-player: the player in a browser page: runs the project data the page loaded, or with
// test settings in the page's address a scripted run (web_test_run.h).
#include "app/game_keys.h"
#include "app/program_entry.h"
#include "core/frame_time_limit.h"
#include "core/project_reader.h"
#include "platform/fatal_error.h"
#include "platform/platform.h"
#include "platform/web/web_platform.h"
#include "tools/programs/web_player/web_test_run.h"

#include <emscripten.h>

#include <new>
#include <string>
#include <vector>

namespace {
constexpr float WebFrameTimeLimit = 3;  // seconds
} // namespace

int main(int ArgumentCount, char** Arguments) {
  using namespace quor;
  ShowFatalErrorsInMessageBox(true);
  // A frame that never ends would hold the page (and all else on its thread) for good.
  SetFrameTimeLimit(WebFrameTimeLimit);
  std::set_new_handler(FailOutOfMemory);
  const std::vector<std::string> Settings(Arguments + 1, Arguments + ArgumentCount);
  const std::vector<std::uint8_t> Data = Platform().ReadWholeFile(WebProjectPath);
  // Owned by the page from here on: the browser runs the frames after main returns.
  TQuorApplication* const Application = AdoptProject(ReadProjectData(Data.data(), Data.size())).release();
  if (tools::IsTestRun(Settings)) {
    tools::StartTestRun(*Application, Settings);
    return 0;
  }
  // For a touch screen, buttons for the keys the game reads.
  const std::vector<std::uint8_t> Keys = KeysTheProjectReads(*GetProjectRoot());
  EM_ASM({ QuorTouch.start(Array.from(HEAPU8.subarray($0, $0 + $1))); }, Keys.data(), Keys.size());
  Application->Run();
  return 0;
}
