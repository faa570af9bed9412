// The test mode: the appended project run headless with scripted input, as quor render runs it.
#include "tools/programs/player/windows/test_run.h"

#include "app/headless_run.h"
#include "app/program_entry.h"
#include "audio/sound_capture.h"
#include "audio/wav_file.h"
#include "platform/fatal_error.h"
#include "tools/script/script_arguments.h"
#include "tools/programs/player/windows/ppm_file.h"

#include <memory>

namespace quor::tools {
namespace {

struct TTestRequest {
  THeadlessScript Script;
  double Step = 1.0 / 60;
  std::string Out;
  std::string Audio;
};

const std::string& ParseFileName(const std::string& Text, const std::string& Option) {
  if (Text.empty()) ShowFatalError(Option + " needs a file name");
  return Text;
}

TTestRequest ParseRequest(const std::vector<std::string>& Arguments) {
  TTestRequest Request;
  for (std::size_t I = 1; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    const auto Value = [&]() -> const std::string& {
      if (I + 1 >= Arguments.size()) ShowFatalError(Argument + " needs a value");
      return Arguments[++I];
    };
    if (Argument == "--frames") Request.Script.Frames = ParseCount(Value(), "--frames", 1);
    else if (Argument == "--dt") Request.Step = ParseStep(Value());
    else if (Argument == "--out") Request.Out = ParseFileName(Value(), Argument);
    else if (Argument == "--audio") Request.Audio = ParseFileName(Value(), Argument);
    else if (Argument == "--key") Request.Script.Keys.push_back(ParseKeyHold(Value()));
    else if (Argument == "--mouse") Request.Script.MouseMoves.push_back(ParseMouseMove(Value()));
    else ShowFatalError("unknown option " + Argument +
                        " (a test run takes --frames N --dt D --out FILE.ppm --audio FILE.wav --key SPEC --mouse SPEC)");
  }
  Request.Script.Step = static_cast<float>(Request.Step);
  Request.Script.CaptureSound = !Request.Audio.empty();
  return Request;
}

} // namespace

bool IsTestRun(const std::vector<std::string>& Arguments) {
  return Arguments.size() > 1 && Arguments[1].starts_with("--");
}

int RunTest(const std::vector<std::string>& Arguments) {
  // Boxes would wait for a click that an unattended run never gets.
  ShowFatalErrorsInMessageBox(false);
  TTestRequest Request = ParseRequest(Arguments);
  bool PictureWritten = false;
  if (!Request.Out.empty()) {
    Request.Script.OnPicture = [&](std::int32_t, const TRgbImage& Picture) {
      WritePpmFile(Request.Out, Picture);
      PictureWritten = true;
    };
  }
  const std::unique_ptr<TQuorApplication> Application(LoadApplication());
  if (!GetProjectRoot()) ShowFatalError("This Quor player has no game inside. Make one with: quor build --windows GAME.xml -o GAME.exe");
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
