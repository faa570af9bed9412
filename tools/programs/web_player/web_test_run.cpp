// The test mode's scripted run, one frame per timer task; its sound goes through the page's sound
// node, which reports its checksum at the end.
#include "tools/programs/web_player/web_test_run.h"

#include "app/headless_run.h"
#include "audio/sound_capture.h"
#include "audio/synthesizer.h"
#include "platform/fatal_error.h"
#include "platform/platform.h"
#include "tools/script/scripted_run_options.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quor::tools {
namespace {

struct TTestRun {
  TScriptedRunOptions Options;
  std::unique_ptr<TSoundCapture> Capture;
  std::unique_ptr<TScriptedRun> Run;
};

// On the console and in the page's document.
void Report(const std::string& Line) {
  EM_ASM({ QuorPage.report(UTF8ToString($0)); }, Line.c_str());
}

// The samples captured after Frame, handed to the page's sound node as they are rendered.
void HandCapturedSound(TSoundCapture& Capture, std::int32_t Frame) {
  const std::size_t Before = Capture.Samples().size();
  Capture.CatchUp(Frame);
  const std::size_t New = Capture.Samples().size() - Before;
  if (New > 0) EM_ASM({ QuorSound.hand($0, $1); }, Capture.Samples().data() + Before, New / 2);
}

// The sound node reports how much it was handed and its CRC, then the run is done.
void ReportSoundThenDone(std::int32_t Frames) {
  EM_ASM({
    QuorSound.reportCheck(function(frames, crc) {
      QuorPage.report('quor: audio ' + frames + ' ' + ('0000000' + crc.toString(16)).slice(-8));
      QuorPage.report('quor: done ' + $0);
    });
  }, Frames);
}

void RunTestFrame(void* Context) {
  auto& Test = *static_cast<TTestRun*>(Context);
  if (Test.Run->RunFrame()) return;
  emscripten_cancel_main_loop();
  if (Test.Capture) ReportSoundThenDone(Test.Run->FramesRun());
  else Report("quor: done " + std::to_string(Test.Run->FramesRun()));
}

} // namespace

bool IsTestRun(const std::vector<std::string>& Arguments) {
  return std::find(Arguments.begin(), Arguments.end(), "--frames") != Arguments.end();
}

void StartTestRun(TQuorApplication& Application, const std::vector<std::string>& Arguments) {
  // Lives as long as the page: the browser calls its frames after this returns.
  auto* const Test = new TTestRun;
  Test->Options = ReadScriptedRunOptions(Arguments, 0, TOptionSource::PageAddress);
  THeadlessScript& Script = Test->Options.Script;
  if (Script.CaptureSound) {
    if (!EM_ASM_INT({ return QuorSound.startCheck($0); }, SoundDeviceRate))
      ShowFatalError("this browser has no AudioWorklet (or the page is not served from a secure address)");
    Test->Capture = std::make_unique<TSoundCapture>(Synthesizer(), Test->Options.Step);
    Script.OnFrame = [Capture = Test->Capture.get()](std::int32_t Frame) { HandCapturedSound(*Capture, Frame); };
  }
  Test->Run = std::make_unique<TScriptedRun>(Application, Script);
  // Timer tasks, not animation frames: a page nobody looks at gets hardly any of those.
  emscripten_set_main_loop_arg(RunTestFrame, Test, 0, EM_FALSE);
  emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
}

} // namespace quor::tools
