// The application: start-up order, state switches within a frame, the clock, the render pass, lifetime.
#include "app/app_state.h"
#include "app/program_entry.h"
#include "app/set_app_state.h"
#include "core/clock.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "platform/headless/headless_platform.h"
#include "render/back_buffer.h"
#include "tests/support/class_layout.h"
#include "tests/support/fatal_error_capture.h"
#include "world/world_state.h"

#include <GL/gl.h>
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

namespace quor {
namespace {

// Drives whole applications on the headless platform and checks the order of what they run through
// the notes in this shared log. The fixture builds a project by hand, Adopt hands it over, then
// StartUp and Frame run it while the helper components append their notes. Tests clear the log
// between phases, so a comparison covers just the notes since then. What leaves no note, such as
// matrices, pixels, the window title and global pointers, is read back directly.
std::vector<std::string> Log;

// Writes its note to the log when its list runs it.
class TLogCommand : public TCommand {
public:
  void Execute() override { Log.push_back(Note); }
  std::string Note;
};
QUOR_REGISTER_TEST_CLASS(TLogCommand, 210);

// Writes its note to the log when updated (the project tree's update before the first frame).
class TLogComponent : public TQuorComponent {
public:
  void Update() override { Log.push_back(Note); }
  std::string Note;
};
QUOR_REGISTER_TEST_CLASS(TLogComponent, 211);

// Logs what the current state allows at the moment it runs.
class TProbeCommand : public TCommand {
public:
  void Execute() override {
    const TQuorApplication& Application = *GetAppInstance();
    // Read while the list is running, so probes placed before and after a switch in one list show
    // both sides of it.
    Log.push_back(std::string("models ") + (Application.ModelUpdatesAllowed() ? "on" : "off") + ", collisions " +
                  (Application.CollisionsAllowed() ? "on" : "off"));
  }
};
QUOR_REGISTER_TEST_CLASS(TProbeCommand, 212);

// Holds one project at a time. Until Adopt, Root and everything under it belong to the fixture;
// afterwards the program keeps the root and Running owns the application, which still sits in
// Root's child list.
class Application : public test::ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    SetPlatform(&HeadlessPlatform());
    Log.clear();
    NewProject();
  }
  void TearDown() override {
    Running.reset();
    if (!Adopted) delete Root;
    ThrowingFatalErrors::TearDown();
  }
  // Replaces a project that was never adopted.
  void NewProject() {
    if (!Adopted) delete Root;
    Root = CreateComponent<TQuorParentComponent>();
    App = CreateComponent<TQuorApplication>(&Root->Children);
    Adopted = false;
  }
  // The project becomes the running one; the project root stays until another is adopted.
  void Adopt() {
    // Set before the call because AdoptProject takes the root at once: if it fails with a thrown
    // fatal error, TearDown must not delete the root again.
    Adopted = true;
    Running = AdoptProject(std::unique_ptr<TQuorComponent>(Root));
  }

  template <class T>
  static T* Add(TQuorComponentList& List, const std::string& Note = "") {
    T* Component = CreateComponent<T>(&List);
    // Compiled only for classes that have a Note, which lets the same helper add states and probes
    // without one.
    if constexpr (requires { Component->Note; }) Component->Note = Note;
    return Component;
  }
  TAppState* AddState(const std::string& Name, bool ModelUpdates, bool Collisions) {
    auto* State = Add<TAppState>(App->States);
    State->ModelUpdatesEnabled = ModelUpdates ? 255 : 0;
    State->CollisionsEnabled = Collisions ? 255 : 0;
    Add<TLogCommand>(State->OnStart, Name + " starts");
    Add<TLogCommand>(State->OnUpdate, Name + " updates");
    return State;
  }
  static TSetAppState* AddSwitch(TQuorComponentList& List, TAppState* State) {
    auto* Switch = CreateComponent<TSetAppState>(&List);
    Switch->State = State;
    return Switch;
  }

  TQuorParentComponent* Root = nullptr;
  TQuorApplication* App = nullptr;
  bool Adopted = false;
  std::unique_ptr<TQuorApplication> Running;
};

TEST_F(Application, StartUpUpdatesTheTreeThenRunsOnLoadedBeforeTheFirstFrame) {
  Add<TLogComponent>(Root->Children, "tree updated");
  TAppState* Intro = AddState("intro", true, true);
  Add<TLogCommand>(App->OnLoaded, "loaded");
  AddSwitch(App->OnLoaded, Intro);
  Add<TLogCommand>(App->OnUpdate, "application updates");
  Adopt();
  App->StartUp(false);
  // The switch in OnLoaded runs the state's OnStart at once, inside StartUp, while the
  // application's OnUpdate list waits for the first frame.
  EXPECT_EQ(Log, (std::vector<std::string>{"tree updated", "loaded", "intro starts"}));
  Log.clear();
  EXPECT_TRUE(App->Frame());
  // The switch made while loading is in force in the first frame; the state's list runs first.
  EXPECT_EQ(Log, (std::vector<std::string>{"intro updates", "application updates"}));
}

TEST_F(Application, StartUpInstallsItsWorldAndGoingAwayLeavesNoPointerToIt) {
  Adopt();
  App->StartUp(false);
  const TWorldState World = InstalledWorld();
  EXPECT_EQ(World.Application, App);
  EXPECT_EQ(World.Clock, App->Clock.get());
  EXPECT_EQ(World.Models, App->Models.get());
  EXPECT_EQ(World.Collisions, App->Collisions.get());
  // App dangles from here on, so the checks below ask the global getters and no longer touch it.
  Running.reset();
  EXPECT_EQ(GetRunningApplication(), nullptr);
  EXPECT_EQ(GetClock(), nullptr);
  EXPECT_EQ(GetModels(), nullptr);
  EXPECT_EQ(GetCollisionChecks(), nullptr);
}

TEST_F(Application, AStateSwitchGovernsTheRestOfTheSameFrame) {
  TAppState* Paused = AddState("paused", false, true);
  TAppState* Frozen = AddState("frozen", false, false);
  Add<TProbeCommand>(App->OnUpdate);
  AddSwitch(App->OnUpdate, Paused);
  Add<TProbeCommand>(App->OnUpdate);
  Adopt();
  App->StartUp(false);
  App->Frame();
  // No state is set at first, so both are allowed. The switch then runs the OnStart of paused
  // immediately, and the second probe already sees its flags.
  EXPECT_EQ(Log, (std::vector<std::string>{"models on, collisions on", "paused starts", "models off, collisions on"}));
  Log.clear();
  // Setting the current state again runs its OnStart again; its OnUpdate runs from this frame on.
  App->Frame();
  EXPECT_EQ(Log, (std::vector<std::string>{"paused updates", "models off, collisions on", "paused starts",
                                           "models off, collisions on"}));
  Log.clear();
  // The state left runs none of its lists.
  AddSwitch(Paused->OnUpdate, Frozen);
  App->Frame();
  // Paused updates, then its added switch starts frozen, so the first probe finds both off. The
  // application's own switch comes next and returns to paused, which has collisions on.
  EXPECT_EQ(Log, (std::vector<std::string>{"paused updates", "frozen starts", "models off, collisions off",
                                           "paused starts", "models off, collisions on"}));
}

TEST_F(Application, FramesMirrorTheClockAndNeverStepMoreThanATenth) {
  Adopt();
  App->StartUp(false);
  EXPECT_EQ(GetClock(), App->Clock.get());
  App->Clock->UseFixedStep(0.05f);
  for (int Frame = 0; Frame < 3; ++Frame) App->Frame();
  EXPECT_EQ(App->Time, static_cast<float>(3 * 0.05));
  EXPECT_EQ(App->DeltaTime, 0.05f);
  App->Clock->UseFixedStep(0.5f);
  App->Frame();
  // Choosing a new fixed step starts the time again: one step gives 0.5, not 0.15 + 0.5 = 0.65.
  // DeltaTime is held to 0.1 while Time takes the full half second.
  EXPECT_EQ(App->Time, 0.5f);
  EXPECT_EQ(App->DeltaTime, 0.1f);
}

TEST_F(Application, RenderPassPresentsAClearedFrameSeenByTheFixedCamera) {
  Adopt();
  App->StartUp(false);
  glClearColor(0.0f, 0.5f, 1.0f, 1.0f);
  glMatrixMode(GL_PROJECTION);
  glScalef(3, 3, 3);  // whatever was left on the matrices is replaced
  struct {
    std::array<GLdouble, 16> Projection{}, ModelView{};
    GLint MatrixMode = 0;
    GLboolean CullFace = GL_FALSE;
    GLfloat Depth = 0;
    TRgbImage Image;
  } Seen;
  // The hook runs inside Frame just before presenting, while the matrices and the back buffer
  // still hold the finished frame.
  HeadlessPlatform().SetBeforePresent([&] {
    glGetDoublev(GL_PROJECTION_MATRIX, Seen.Projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, Seen.ModelView.data());
    glGetIntegerv(GL_MATRIX_MODE, &Seen.MatrixMode);
    Seen.CullFace = glIsEnabled(GL_CULL_FACE);
    glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &Seen.Depth);
    Seen.Image = ReadBackBuffer(800, 600);
  });
  App->Frame();
  // The hook refers to the local Seen, so it has to be removed before this test returns.
  HeadlessPlatform().SetBeforePresent(nullptr);

  // Perspective of 45 degrees at 4:3 from 0.1 to 100, then 10 units back along z.
  const double YScale = 1.0 / std::tan(static_cast<double>(static_cast<float>(45 * M_PI / 360)));
  // With near 0.1 and far 100, C is -(far + near) / (far - near), about -1.002, and D is -2 * far
  // * near / (far - near), about -0.2002.
  const double C = -100.1 / 99.9, D = -2 * 100 * 0.1 / 99.9;
  // OpenGL stores matrices by column. The step back is multiplied into the projection, so the last
  // column holds -10 * C + D, about 9.82, and 10, and the model-view matrix stays the identity.
  const double Expected[16] = {YScale * 0.75, 0, 0, 0, 0, YScale, 0, 0, 0, 0, C, -1, 0, 0, -10 * C + D, 10};
  for (int I = 0; I < 16; ++I) EXPECT_NEAR(Seen.Projection[I], Expected[I], 1e-5 * std::max(1.0, std::abs(Expected[I]))) << I;
  for (int I = 0; I < 16; ++I) EXPECT_EQ(Seen.ModelView[I], I % 5 == 0 ? 1.0 : 0.0) << I;
  EXPECT_EQ(Seen.MatrixMode, GL_MODELVIEW);
  EXPECT_TRUE(Seen.CullFace);
  EXPECT_EQ(Seen.Depth, 1.0f);
  for (const auto& [X, Y] : {std::pair{0, 0}, {799, 599}, {400, 300}}) {
    const std::uint8_t* Pixel = Seen.Image.PixelAt(X, Y);
    EXPECT_EQ(Pixel[0], 0);
    // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(Pixel[1], 128, 1);
    EXPECT_EQ(Pixel[2], 255);
  }
}

TEST_F(Application, CaptionTitlesTheWindow) {
  for (const char* Caption : {static_cast<const char*>(nullptr), "Space Race"}) {
    NewProject();
    App->Caption = Caption;
    Adopt();
    App->StartUp(false);
    ASSERT_NE(SDL_GL_GetCurrentWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), Caption ? Caption : "Quor");
    Running.reset();
  }
}

TEST_F(Application, TerminateClosesTheWindowAndDestructionLeavesTheTree) {
  Adopt();
  EXPECT_EQ(GetAppInstance(), App);
  EXPECT_EQ(GetProjectRoot(), Root);
  App->StartUp(false);
  App->Terminate();
  EXPECT_TRUE(App->Terminating);
  EXPECT_FALSE(App->Frame()) << "a frame after termination ends the loop";
  EXPECT_EQ(SDL_GL_GetCurrentWindow(), nullptr);
  Running.reset();
  // The application was the root's only child and removes itself from the list when destroyed; the
  // root itself is still alive to be asked.
  EXPECT_EQ(Root->Children.GetCount(), 0);
  EXPECT_EQ(GetAppInstance(), nullptr);
  EXPECT_EQ(GetClock(), nullptr);
}

// A sound device that cannot be opened is said on standard error and the game plays on as with
// "-s": no device, no mixing thread, notes dropped every frame.
TEST_F(Application, WithoutASoundDeviceItStartsAsWithoutSound) {
  // SDL takes the audio driver's name from this variable, so an unknown name makes opening the
  // device fail.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  App->Sound = TSoundMode::Device;
  Adopt();
  ::testing::internal::CaptureStderr();
  App->StartUp(false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "coult not load dsound.dll: Audio target 'no-such-driver' not available (playing without sound)\n");
  EXPECT_EQ(App->Sound, TSoundMode::Off);
  EXPECT_FALSE(Platform().SoundOutputRunning());
  EXPECT_TRUE(App->Frame());
  // The environment lasts for the whole process, so later tests get SDL's dummy driver, which
  // needs no hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(Application, ProjectsWithoutAnApplicationAndSwitchesWithoutAStateAreFatal) {
  auto* Bare = CreateComponent<TQuorParentComponent>();
  CreateComponent<TLogComponent>(&Bare->Children);
  EXPECT_FATAL(AdoptProject(std::unique_ptr<TQuorComponent>(Bare)), "The project has no application");
  EXPECT_EQ(FindApplication(*App), nullptr) << "only a parent component's children are searched";

  AddSwitch(App->OnLoaded, nullptr);
  Adopt();
  // The switch sits in OnLoaded, so the missing state is met during StartUp and not when the
  // project is adopted.
  EXPECT_FATAL(App->StartUp(false), "TSetAppState has no State");
}

TEST(ApplicationClasses, KeepTheirIdsAndPropertyOrder) {
  const test::TClassLayout Layouts[] = {
      {43, "TQuorApplication", {"ObjectId", "States", "OnLoaded", "OnUpdate", "DeltaTime", "Time", "Caption"}},
      {44, "TAppState", {"ObjectId", "OnStart", "OnUpdate", "OnLeave", "SpareList", "ModelUpdatesEnabled", "CollisionsEnabled"}},
      {45, "TSetAppState", {"ObjectId", "State"}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);
  auto* State = CreateComponent<TAppState>();
  EXPECT_EQ(State->ModelUpdatesEnabled, 255);
  EXPECT_EQ(State->CollisionsEnabled, 255);
  delete State;
}

// Writers, the registry and clones make passing instances; only starting an application makes its
// clock and models the running ones.
TEST(ApplicationClasses, AnInstanceThatIsNeverStartedLeavesTheRunningClockAlone) {
  TClock Running;
  SetClock(&Running);
  delete CreateComponent<TQuorApplication>();
  EXPECT_EQ(GetClock(), &Running);
  // Running is a local, so the global pointer is cleared before it goes out of scope.
  SetClock(nullptr);
}

} // namespace
} // namespace quor
