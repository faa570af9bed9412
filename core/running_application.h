// TRunningApplication: what the layers below the application reach of the one that is running.
#pragma once

namespace quor {

class TFont;
class TMusic;

// The application implements it; commands and effects below the application layer reach it
// through GetRunningApplication instead of the application's own class.
class TRunningApplication {
public:
  // The application's DeltaTime and Time properties (seconds): copies of the clock's values that
  // code may rewrite during a frame (a slow-motion effect writes DeltaTime).
  virtual float ApplicationDeltaTime() const = 0;
  virtual float ApplicationTime() const = 0;
  // Makes Music the one advanced first in every update pass; none stops it.
  virtual void SetCurrentMusic(TMusic* Music) = 0;
  // The font text is drawn with; none before start-up.
  virtual TFont* DefaultTextFont() const = 0;

protected:
  ~TRunningApplication() = default;
};

// The running application, or none.
TRunningApplication* GetRunningApplication();
void SetRunningApplication(TRunningApplication* Application);

// The running application's DeltaTime and Time properties; 0 while none runs.
float RunningApplicationDeltaTime();
float RunningApplicationTime();

} // namespace quor
