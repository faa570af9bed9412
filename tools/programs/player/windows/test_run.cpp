// The test mode: the appended project run headless with scripted input, as quor render runs it.
#include "tools/programs/player/windows/test_run.h"

#include "app/headless_run.h"
#include "app/program_entry.h"
#include "audio/sound_capture.h"
#include "audio/wav_file.h"
#include "platform/fatal_error.h"
#include "tools/programs/player/windows/ppm_file.h"
#include "tools/script/scripted_run_options.h"

#include <memory>

namespace quor::tools {

bool IsTestRun(const std::vector<std::string>& Arguments) {
  return Arguments.size() > 1 && Arguments[1].starts_with("--");
}

int RunTest(const std::vector<std::string>& Arguments) {
  // Boxes would wait for a click that an unattended run never gets.
  ShowFatalErrorsInMessageBox(false);
  // The program's path comes first.
  TScriptedRunOptions Request = ReadScriptedRunOptions(Arguments, 1, TOptionSource::CommandLine);
  bool PictureWritten = false;
  if (!Request.Out.empty()) {
    Request.Script.OnPicture = [&](std::int32_t, const TRgbImage& Picture) {
      WritePpmFile(Request.Out, Picture);
      PictureWritten = true;
    };
  }
  const std::unique_ptr<TQuorApplication> Application(LoadApplication());
  if (!GetProjectRoot()) ShowFatalError(NoGameInsideMessage(WindowsBuildCommand));
  if (!Application) ShowFatalError("The project has no application: its root must hold a TQuorApplication among its children");
  TSoundCapture Capture(Synthesizer(), Request.Step);
  Request.Script.OnFrame = [&](std::int32_t Frame) {
    if (Request.Script.CaptureSound) Capture.CatchUp(Frame);
  };
  const std::int32_t FramesRun = RunHeadless(*Application, Request.Script);
  if (Request.Script.CaptureSound) WriteWavFile(Request.Audio, Capture.Samples(), SampleRate);
  if (!Request.Out.empty() && !PictureWritten)
    ShowFatalError("the run ended after frame " + std::to_string(FramesRun) + ", before its last frame's picture");
  return 0;
}

} // namespace quor::tools
