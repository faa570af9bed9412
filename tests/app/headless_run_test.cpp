// Headless runs: virtual time, the input schedule, Escape ending a run, pictures of finished frames,
// and memory that stays put over a long run that draws much.
#include "app/headless_run.h"
#include "app/program_entry.h"
#include "core/command.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "platform/keyboard.h"
#include "tests/support/fatal_error_capture.h"

#include <GL/gl.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quor {
namespace {

std::vector<std::string> Frames;

// Logs what a command sees in its frame: time, two keys and the mouse.
class TInputProbe : public TCommand {
public:
  void Execute() override {
    std::int32_t X = 0, Y = 0;
    GetMousePosition(X, Y);
    char Line[96];
    std::snprintf(Line, sizeof Line, "t=%.4f dt=%.4f a=%d {=%d mouse=%d,%d", GetClock()->Time, GetClock()->DeltaTime,
                  IsKeyDown('a'), IsKeyDown('{'), X, Y);
    Frames.push_back(Line);
  }
};
QUOR_REGISTER_TEST_CLASS(TInputProbe, 220);

// Clears each frame to a red that grows by 0.1 per tenth of a second, so a picture tells its frame.
class TClearByTime : public TCommand {
public:
  void Execute() override { glClearColor(GetClock()->Time, 0.0f, 0.5f, 1.0f); }
};
QUOR_REGISTER_TEST_CLASS(TClearByTime, 221);

// Draws a fan of 40,000 thin triangles: a few megabytes of queued drawing every frame.
class TDrawFan : public TCommand {
public:
  void Execute() override {
    glBegin(GL_TRIANGLES);
    for (int I = 0; I < 40000; ++I) {
      const float X = float(I % 200) / 100 - 1, Y = float(I / 200) / 100 - 1;
      glVertex3f(0, 0, -2);
      glVertex3f(X, Y, -2);
      glVertex3f(X + 0.01f, Y, -2);
    }
    glEnd();
  }
};
QUOR_REGISTER_TEST_CLASS(TDrawFan, 222);

// Bytes of memory the process holds now.
double ResidentBytes() {
  long Pages = 0, Resident = 0;
  std::FILE* const Status = std::fopen("/proc/self/statm", "r");
  if (Status) {
    if (std::fscanf(Status, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
    std::fclose(Status);
  }
  return double(Resident) * double(sysconf(_SC_PAGESIZE));
}

class HeadlessRun : public test::ThrowingFatalErrors {
protected:
  template <class TCommandClass>
  std::unique_ptr<TQuorApplication> ProjectRunning() {
    auto* Root = CreateComponent<TQuorParentComponent>();
    auto* App = CreateComponent<TQuorApplication>(&Root->Children);
    CreateComponent<TCommandClass>(&App->OnUpdate);
    Frames.clear();
    return AdoptProject(std::unique_ptr<TQuorComponent>(Root));
  }
};

TEST_F(HeadlessRun, InputChangesAtTheStartOfItsFrameAndTimeIsFrameTimesStep) {
  THeadlessScript Script;
  Script.Frames = 5;
  Script.Step = 0.05f;
  Script.Keys = {{2, 4, KeyCodeForCharacter('a')}, {4, std::nullopt, KeyMouseLeft}};
  Script.MouseMoves = {{3, 400, 300}};
  const auto App = ProjectRunning<TInputProbe>();
  EXPECT_EQ(RunHeadless(*App, Script), 5);
  EXPECT_EQ(Frames, (std::vector<std::string>{
                        "t=0.0500 dt=0.0500 a=0 {=0 mouse=0,0",
                        "t=0.1000 dt=0.0500 a=1 {=0 mouse=0,0",
                        "t=0.1500 dt=0.0500 a=1 {=0 mouse=400,300",
                        "t=0.2000 dt=0.0500 a=0 {=1 mouse=400,300",
                        "t=0.2500 dt=0.0500 a=0 {=1 mouse=400,300",
                    }));
}

TEST_F(HeadlessRun, ReleasingEscapeEndsTheRunBeforeThatFrame) {
  THeadlessScript Script;
  Script.Frames = 10;
  Script.Keys = {{2, 4, KeyEscape}};
  std::vector<std::int32_t> Pictures;
  Script.OnPicture = [&](std::int32_t Frame, const TRgbImage&) { Pictures.push_back(Frame); };
  EXPECT_EQ(LastScriptedFrame(Script), 3);
  const auto App = ProjectRunning<TInputProbe>();
  EXPECT_EQ(RunHeadless(*App, Script), 3);
  EXPECT_EQ(Frames.size(), 3u);
  EXPECT_EQ(Pictures, std::vector<std::int32_t>{3}) << "the last frame run gives the picture";
}

TEST_F(HeadlessRun, PicturesShowTheFinishedFrameTheyAreNamedFor) {
  THeadlessScript Script;
  Script.Frames = 7;
  Script.Step = 0.1f;
  Script.PictureEvery = 3;
  std::vector<std::pair<std::int32_t, int>> Reds;
  Script.OnPicture = [&](std::int32_t Frame, const TRgbImage& Picture) {
    EXPECT_EQ(Picture.Width, 800);
    EXPECT_EQ(Picture.Height, 600);
    EXPECT_EQ(Picture.PixelAt(799, 599)[2], 128);
    Reds.emplace_back(Frame, Picture.PixelAt(0, 0)[0]);
  };
  const auto App = ProjectRunning<TClearByTime>();
  RunHeadless(*App, Script);
  ASSERT_EQ(Reds.size(), 2u);
  EXPECT_EQ(Reds[0].first, 3);
  EXPECT_NEAR(Reds[0].second, 0.3 * 255, 1);
  EXPECT_EQ(Reds[1].first, 6);
  EXPECT_NEAR(Reds[1].second, 0.6 * 255, 1);
}

TEST_F(HeadlessRun, ALongRunHoldsTheMemoryOfAShortOne) {
  // Nothing waits for the offscreen display: unpaced, the renderer's queue grew by the frame
  // (by about 200 MB here from frame 40 to frame 120; paced, by less than 1 MB).
  // The tests render in the calling thread, which waits for every frame; the renderer's own
  // threads, as users run it, do not (this holds when this test is the first in its process to
  // draw).
  const std::string Threads = std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "";
  setenv("LP_NUM_THREADS", "2", 1);
  THeadlessScript Script;
  Script.Frames = 120;
  double AtFrame40 = 0, AtFrame120 = 0;
  Script.OnFrame = [&](std::int32_t Frame) {
    if (Frame == 40) AtFrame40 = ResidentBytes();
    if (Frame == 120) AtFrame120 = ResidentBytes();
  };
  const auto App = ProjectRunning<TDrawFan>();
  RunHeadless(*App, Script);
  setenv("LP_NUM_THREADS", Threads.c_str(), 1);
  ASSERT_GT(AtFrame40, 0);
  EXPECT_LT(AtFrame120 - AtFrame40, 40e6) << AtFrame40 / 1e6 << " MB at frame 40, " << AtFrame120 / 1e6 << " MB at 120";
}

} // namespace
} // namespace quor
