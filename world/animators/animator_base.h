// TAnimatorBase: a component that changes something over time while it runs, advanced once per frame.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TAnimatorBase : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Advance by the frame's DeltaTime.
  void Update() override;

  // Writes the animated value; nothing in the base.
  virtual void Animate() {}
  // Sets LocalTime; true when Animate is to run this frame. Stops the animator once Duration is over.
  virtual bool CheckTime();
  // Counts time and animates while active; otherwise starts by itself once when AutoStart is set.
  virtual void Advance(float DeltaTime);
  // Restarts from time 0, whatever the state.
  virtual void Start();
  // Ends the run and marks it finished; only Start runs it again.
  virtual void Stop();

  float Duration = 0;   // seconds; 0 runs without limit
  float BeginTime = 0;  // seconds after Start before the animation begins
  TQuorBool AutoStart = 0;

  // Run-time fields: never in project data, never copied.
  float ElapsedTime = 0;  // seconds since Start
  float LocalTime = 0;    // seconds into the current animation
  bool IsActive = false;
  bool HasFinished = false;
};

} // namespace quor
