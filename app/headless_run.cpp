// The headless frame loop: scripted input between frames, pictures read before each present.
#include "app/headless_run.h"

#include "core/screen_size.h"
#include "platform/keyboard.h"
#include "platform/unattended_platform.h"
#include "render/back_buffer.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quor {
namespace {

// Input changes only between frames: releases first, so a key released and pressed again at
// the same frame is down in it.
void ApplyInput(const THeadlessScript& Script, std::int32_t Frame) {
  for (const TKeyHold& Hold : Script.Keys)
    if (Hold.To == Frame) RecordKeyTransition(Hold.Code, false);
  for (const TKeyHold& Hold : Script.Keys)
    if (Hold.From == Frame) RecordKeyTransition(Hold.Code, true);
  for (const TMouseMove& Move : Script.MouseMoves)
    if (Move.Frame == Frame) SetMousePosition(Move.X, Move.Y);
}

// Reads the pictures for the length of a run, however it ends.
class TPictureTaker {
public:
  explicit TPictureTaker(std::function<void()> Hook) { SetBeforeUnattendedPresent(std::move(Hook)); }
  ~TPictureTaker() { SetBeforeUnattendedPresent(nullptr); }
  TPictureTaker(const TPictureTaker&) = delete;
  TPictureTaker& operator=(const TPictureTaker&) = delete;
};

bool WantsPicture(const THeadlessScript& Script, std::int32_t Frame, std::int32_t LastFrame) {
  if (!Script.OnPicture) return false;
  return Script.PictureEvery > 0 ? Frame % Script.PictureEvery == 0 : Frame == LastFrame;
}

} // namespace

std::int32_t LastScriptedFrame(const THeadlessScript& Script) {
  std::int32_t Last = Script.Frames;
  for (const TKeyHold& Hold : Script.Keys)
    if (Hold.Code == KeyEscape && Hold.To) Last = std::min(Last, *Hold.To - 1);
  return Last;
}

std::int32_t RunHeadless(TQuorApplication& Application, const THeadlessScript& Script) {
  const std::int32_t LastFrame = LastScriptedFrame(Script);
  ResetInputState();
  Application.Clock->UseFixedStep(Script.Step);
  Application.Sound = Script.CaptureSound ? TSoundMode::Capture : TSoundMode::Off;
  const TPlatformScope Unattended(UnattendedPlatform());
  Application.StartUp(false);
  std::int32_t Frame = 0;
  const TPictureTaker PictureTaker([&] {
    if (WantsPicture(Script, Frame, LastFrame)) Script.OnPicture(Frame, ReadBackBuffer(ScreenWidth, ScreenHeight));
  });
  std::int32_t FramesRun = 0;
  for (Frame = 1; Frame <= Script.Frames; ++Frame) {
    ApplyInput(Script, Frame);
    if (!Platform().DispatchPendingEvents()) break;
    const bool GoOn = Application.Frame();
    FramesRun = Frame;
    if (Script.OnFrame) Script.OnFrame(Frame);
    if (!GoOn) break;
  }
  Application.Terminate();
  return FramesRun;
}

} // namespace quor
