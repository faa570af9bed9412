// The test mode's scripted run, one frame per timer task, with the sound checksum at the end.
#include "tools/programs/web_player/web_test_run.h"

#include "app/headless_run.h"
#include "audio/sound_capture.h"
#include "audio/synthesizer.h"
#include "platform/fatal_error.h"
#include "tools/script/script_arguments.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <memory>

namespace quor::tools {
namespace {

struct TTestRun {
  THeadlessScript Script;
  double Step = 1.0 / 60;
  std::unique_ptr<TSoundCapture> Capture;
  std::unique_ptr<TScriptedRun> Run;
};

// zlib's CRC-32 (reflected, polynomial 0xEDB88320).
std::uint32_t Crc32(const std::uint8_t* Bytes, std::size_t Size) {
  static const std::array<std::uint32_t, 256> Table = [] {
    std::array<std::uint32_t, 256> Entries{};
    for (std::uint32_t I = 0; I < 256; ++I) {
      std::uint32_t Value = I;
      for (int Bit = 0; Bit < 8; ++Bit) Value = Value & 1 ? 0xEDB88320u ^ (Value >> 1) : Value >> 1;
      Entries[I] = Value;
    }
    return Entries;
  }();
  std::uint32_t Crc = 0xFFFFFFFFu;
  for (std::size_t I = 0; I < Size; ++I) Crc = Table[(Crc ^ Bytes[I]) & 0xFF] ^ (Crc >> 8);
  return Crc ^ 0xFFFFFFFFu;
}

// On the console and in the page's document.
void Report(const std::string& Line) {
  EM_ASM({ QuorPage.report(UTF8ToString($0)); }, Line.c_str());
}

void ReportSound(const TSoundCapture& Capture) {
  const std::vector<std::int16_t>& Samples = Capture.Samples();
  // The samples' bytes are little-endian already: WebAssembly is.
  const std::uint32_t Crc = Crc32(reinterpret_cast<const std::uint8_t*>(Samples.data()), Samples.size() * 2);
  char Line[64];
  std::snprintf(Line, sizeof Line, "quor: audio %lld %08x", static_cast<long long>(Capture.FramesRendered()), Crc);
  Report(Line);
}

void RunTestFrame(void* Context) {
  auto& Test = *static_cast<TTestRun*>(Context);
  if (Test.Run->RunFrame()) return;
  emscripten_cancel_main_loop();
  if (Test.Capture) ReportSound(*Test.Capture);
  Report("quor: done " + std::to_string(Test.Run->FramesRun()));
}

void ParseArguments(const std::vector<std::string>& Arguments, TTestRun& Test) {
  for (std::size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    const auto Value = [&]() -> const std::string& {
      if (I + 1 >= Arguments.size()) ShowFatalError(Argument + " needs a value");
      return Arguments[++I];
    };
    if (Argument == "--frames") Test.Script.Frames = ParseCount(Value(), "frames", 1);
    else if (Argument == "--dt") Test.Step = ParseStep(Value());
    else if (Argument == "--key") Test.Script.Keys.push_back(ParseKeyHold(Value()));
    else if (Argument == "--mouse") Test.Script.MouseMoves.push_back(ParseMouseMove(Value()));
    else if (Argument == "--audio") Test.Script.CaptureSound = true;
    else ShowFatalError("The page asks for an unknown test setting " + Argument);
  }
  Test.Script.Step = static_cast<float>(Test.Step);
}

} // namespace

bool IsTestRun(const std::vector<std::string>& Arguments) {
  return std::find(Arguments.begin(), Arguments.end(), "--frames") != Arguments.end();
}

void StartTestRun(TQuorApplication& Application, const std::vector<std::string>& Arguments) {
  // Lives as long as the page: the browser calls its frames after this returns.
  auto* const Test = new TTestRun;
  ParseArguments(Arguments, *Test);
  if (Test->Script.CaptureSound) {
    Test->Capture = std::make_unique<TSoundCapture>(Synthesizer(), Test->Step);
    Test->Script.OnFrame = [Capture = Test->Capture.get()](std::int32_t Frame) { Capture->CatchUp(Frame); };
  }
  Test->Run = std::make_unique<TScriptedRun>(Application, Test->Script);
  // Timer tasks, not animation frames: a page nobody looks at gets hardly any of those.
  emscripten_set_main_loop_arg(RunTestFrame, Test, 0, EM_FALSE);
  emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
}

} // namespace quor::tools
