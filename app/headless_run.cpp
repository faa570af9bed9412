// The headless frame loop: scripted input between frames, pictures read before each present.
#include "app/headless_run.h"

#include "core/screen_size.h"
#include "platform/keyboard.h"
#include "platform/unattended_platform.h"
#include "render/back_buffer.h"

#include <algorithm>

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

} // namespace

std::int32_t LastScriptedFrame(const THeadlessScript& Script) {
  std::int32_t Last = Script.Frames;
  for (const TKeyHold& Hold : Script.Keys)
    if (Hold.Code == KeyEscape && Hold.To) Last = std::min(Last, *Hold.To - 1);
  return Last;
}

TScriptedRun::TScriptedRun(TQuorApplication& Application, const THeadlessScript& Script)
    : Application(Application), Script(Script), LastFrame(LastScriptedFrame(Script)) {
  ResetInputState();
  Application.Clock->UseFixedStep(Script.Step);
  Application.Sound = Script.CaptureSound ? TSoundMode::Capture : TSoundMode::Off;
  Application.StartUp(false);
}

bool TScriptedRun::RunFrame() {
  if (Over) return false;
  Frame = Ran + 1;
  bool GoOn = Frame <= Script.Frames;
  if (GoOn) {
    ApplyInput(Script, Frame);
    GoOn = Platform().DispatchPendingEvents();
  }
  if (GoOn) {
    GoOn = Application.Frame();
    Ran = Frame;
    if (Script.OnFrame) Script.OnFrame(Frame);
  }
  if (!GoOn || Ran == Script.Frames) {
    Over = true;
    Application.Terminate();
  }
  return !Over;
}

bool TScriptedRun::WantsPicture() const {
  if (!Script.OnPicture) return false;
  return Script.PictureEvery > 0 ? Frame % Script.PictureEvery == 0 : Frame == LastFrame;
}

std::int32_t RunHeadless(TQuorApplication& Application, const THeadlessScript& Script) {
  const TPlatformScope Unattended(UnattendedPlatform());
  TScriptedRun Run(Application, Script);
  // Reads the pictures for the length of the run, however it ends.
  const TBeforeUnattendedPresentScope PictureTaker([&] {
    if (Run.WantsPicture()) Script.OnPicture(Run.CurrentFrame(), ReadBackBuffer(ScreenWidth, ScreenHeight));
  });
  while (Run.RunFrame()) {
  }
  return Run.FramesRun();
}

} // namespace quor
