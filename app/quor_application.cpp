// The application's start-up, frame, update and render passes, and shutdown.
#include "app/quor_application.h"

#include "app/app_state.h"
#include "app/program_entry.h"
#include "audio/device_sound_source.h"
#include "audio/music.h"
#include "core/frame_time_limit.h"
#include "audio/synthesizer.h"
#include "core/component_manager.h"
#include "core/screen_size.h"
#include "platform/command_line.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "render/render_model.h"
#include "render/render_state.h"
#include "world/world_state.h"

#include <cstdio>
#include <string>

namespace quor {
namespace {
// Drives a game from window to shutdown. Run picks the sound mode, StartUp opens the window and
// prepares the project, and the event loop then calls Frame, which refreshes the clock, updates
// and draws. The lists run on the way can change the current state, the music and the switches
// that later steps of the same pass read. Terminate and the destructor share Shutdown, whose flags
// record what was really opened.
TQuorApplication* AppInstance = nullptr;

constexpr const char* UntitledCaption = "Quor";

} // namespace

QUOR_REGISTER_CLASS(TQuorApplication);

TQuorApplication* GetAppInstance() { return AppInstance; }
// None is accepted and clears both registrations.
void SetAppInstance(TQuorApplication* Application) {
  AppInstance = Application;
  SetRunningApplication(Application);
}

// Collisions is built on *Models, so Models must stay declared before it in the class: members are
// initialised in declaration order.
TQuorApplication::TQuorApplication()
    : Clock(std::make_unique<TClock>()),
      Models(std::make_unique<TModels>(11)),
      Collisions(std::make_unique<TCollisionChecks>(*Models)),
      DefaultFont(CreateComponent<TFont>()) {}

TQuorApplication::~TQuorApplication() {
  Terminating = true;
  // World() collects the raw pointers of the members, so this must run before they are reset
  // below.
  RemoveWorld(World());
  Clock.reset();
  Models.reset();  // frees every live copy; no OnRemove runs while terminating
  Collisions.reset();
  DefaultFont.reset();
  if (!ShutDownDone) Shutdown();
  // Another application may have been registered since; that one is left in place.
  if (AppInstance == this) AppInstance = nullptr;
}

void TQuorApplication::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TQuorApplication::States>("States", PropComponentList);
  List.AddProperty<&TQuorApplication::OnLoaded>("OnLoaded", PropComponentList);
  List.AddProperty<&TQuorApplication::OnUpdate>("OnUpdate", PropComponentList);
  List.AddProperty<&TQuorApplication::DeltaTime>("DeltaTime", PropFloat).Runtime();
  List.AddProperty<&TQuorApplication::Time>("Time", PropFloat).Runtime();
  List.AddProperty<&TQuorApplication::Caption>("Caption", PropString);
}

void TQuorApplication::Run() {
  Sound = HasCommandLineFlag("s") ? TSoundMode::Off : TSoundMode::Device;
  StartUp(HasCommandLineFlag("f"));
  // The lambda captures nothing; the application reaches it through the pointer passed as the
  // second argument.
  Platform().RunEventLoop([](void* Application) { return static_cast<TQuorApplication*>(Application)->Frame(); }, this);
}

void TQuorApplication::StartUp(bool FullScreen) {
  StartFrameTime();
  // Installed before the project's update and OnLoaded, whose components reach the clock and
  // models through it.
  MakeWorldCurrent();
  Platform().OpenWindow(ScreenWidth, ScreenHeight, FullScreen, Caption ? Caption : UntitledCaption);
  WindowOpened = true;
  InitRenderState(ScreenWidth, ScreenHeight);
  if (Sound == TSoundMode::Device) StartSoundDevice();
  // Comes before OnLoaded, so its commands find the content already produced.
  if (TQuorComponent* const Root = GetProjectRoot()) Root->Update();
  OnLoaded.ExecuteAll();
}

// A game that cannot make sound still plays: as with "-s", without a device or a mixing thread.
void TQuorApplication::StartSoundDevice() {
  const std::string Failure = Platform().StartSoundOutput(&RenderForSoundDevice);
  if (Failure.empty()) {
    // Set only on success, so that Shutdown stops no output that never started.
    SoundStarted = true;
    return;
  }
  std::fprintf(stderr, "%s (playing without sound)\n", Failure.c_str());
  // From now on UpdatePass discards queued notes, which no mixing thread would render.
  Sound = TSoundMode::Off;
}

bool TQuorApplication::Frame() {
  StartFrameTime();
  Clock->Update();
  // Copied before both passes, so expressions read this frame's time and not the previous one's.
  Time = Clock->Time;
  DeltaTime = Clock->DeltaTime;
  UpdatePass();
  RenderPass();
  return !Terminating;
}

void TQuorApplication::UpdatePass() {
  if (CurrentMusic) CurrentMusic->Advance(Clock->DeltaTime);
  // If this list switches the state, the rest of it still runs, and the new state's OnUpdate first
  // runs in the next frame.
  if (CurrentState) CurrentState->OnUpdate.ExecuteAll();
  OnUpdate.ExecuteAll();
  if (ModelUpdatesAllowed()) Models->UpdateModels();
  // Follows the model updates, so the checks see this frame's positions.
  if (CollisionsAllowed()) Collisions->CheckCollisions();
  // Handled last, so notes queued by anything above start, or are dropped, in the same frame.
  // Capture takes the second branch, as Device does.
  if (Sound == TSoundMode::Off)
    Synthesizer().DiscardPendingNotes();
  else
    Synthesizer().StartPendingNotes();
}

void TQuorApplication::RenderPass() {
  BeginFrame();
  RenderModels(*Models);
  EndFrame();
}

bool TQuorApplication::ModelUpdatesAllowed() const { return !CurrentState || CurrentState->ModelUpdatesEnabled; }
bool TQuorApplication::CollisionsAllowed() const { return !CurrentState || CurrentState->CollisionsEnabled; }

// The pointers are borrowed: the application keeps ownership, and the world is valid only while
// these members live.
TWorldState TQuorApplication::World() { return {this, Clock.get(), Models.get(), Collisions.get()}; }

void TQuorApplication::MakeWorldCurrent() { InstallWorld(World()); }

void TQuorApplication::Terminate() {
  Terminating = true;
  Shutdown();
}

// Each flag is cleared once its part is closed, so a repeated call closes nothing twice.
void TQuorApplication::Shutdown() {
  if (WindowOpened) Platform().CloseWindow();
  WindowOpened = false;
  if (SoundStarted) Platform().StopSoundOutput();
  SoundStarted = false;
  ShutDownDone = true;
}

} // namespace quor
