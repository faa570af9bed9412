// TQuorApplication: the top of a project: its caption, the lists run at load and every frame, and the frame loop.
#pragma once

#include "core/clock.h"
#include "core/quor_component_list.h"
#include "core/running_application.h"
#include "render/font.h"
#include "world/collision/collision_checks.h"
#include "world/models.h"
#include "world/world_state.h"

#include <memory>

namespace quor {

class TAppState;
class TMusic;

// Where the application's notes go: to the sound device through the mixing thread, nowhere
// ("-s": the queue is emptied every frame), or to an offline capture that renders them itself.
enum class TSoundMode { Device, Off, Capture };

class TQuorApplication : public TQuorComponent, public TRunningApplication {
public:
  TQuorApplication();
  // Frees the clock, the models, the collision checks and the default font, closes the window if
  // Terminate has not, then the lists with their components.
  ~TQuorApplication() override;
  void DeclareProperties(TQuorPropertyList& List) override;

  // The whole run: start-up (full screen with "-f", no sound with "-s"), then frames until the
  // event loop ends.
  void Run();
  // Everything before the first frame: the window, the sound device when Sound is Device (where
  // none can be opened, standard error says why and Sound turns Off), one update of the whole
  // project tree (which produces content such as bitmaps), then OnLoaded.
  void StartUp(bool FullScreen);
  // One frame: the clock, the update pass, the render pass. False once terminating.
  bool Frame();
  void UpdatePass();
  void RenderPass();
  // Ends the run after the last frame: closes the window, then stops the sound device.
  void Terminate();

  // Whether the current state (none counts as yes) lets models move and collisions be tested
  // now; a switch made earlier in the same update pass already counts.
  bool ModelUpdatesAllowed() const;
  bool CollisionsAllowed() const;

  float ApplicationDeltaTime() const override { return DeltaTime; }
  float ApplicationTime() const override { return Time; }
  void SetCurrentMusic(TMusic* Music) override { CurrentMusic = Music; }
  TFont* DefaultTextFont() const override { return DefaultFont.get(); }

  // Kept with the application and never run by it (the states TSetAppState names live here).
  TQuorComponentList States;
  TQuorComponentList OnLoaded;
  TQuorComponentList OnUpdate;
  // Copies of the clock's values for the current frame, for expressions and animators.
  float DeltaTime = 0;
  float Time = 0;
  const char* Caption = nullptr;

  std::unique_ptr<TClock> Clock;
  // The live models by category (0 to 10 exist from the start) and the declared collision checks.
  std::unique_ptr<TModels> Models;
  std::unique_ptr<TCollisionChecks> Collisions;
  // The font text is drawn with: owned by no list and never stored in project data.
  std::unique_ptr<TFont> DefaultFont;
  // Set by TSetAppState; none until the first switch, never none again after it.
  TAppState* CurrentState = nullptr;
  // Advanced first in every update pass; set and cleared by TMusicControl.
  TMusic* CurrentMusic = nullptr;
  TSoundMode Sound = TSoundMode::Off;
  bool Terminating = false;

private:
  // The application, its clock, its models and their collision checks: the world every component
  // reaches once MakeWorldCurrent installed it, with no model current.
  TWorldState World();
  void MakeWorldCurrent();
  void StartSoundDevice();
  void Shutdown();

  bool WindowOpened = false;
  bool SoundStarted = false;
  bool ShutDownDone = false;
};

// The running application, or none. Setting it also sets what GetRunningApplication returns.
TQuorApplication* GetAppInstance();
void SetAppInstance(TQuorApplication* Application);

} // namespace quor
