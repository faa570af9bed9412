// Every test program (and every program it starts) plays sound on SDL's dummy device and renders
// with Mesa on the calling thread and without a shader cache.
#include <cstdlib>

namespace {

// Set before any device opens, unless set from outside; a test that needs another sound device
// names it. No driver threads are left running at exit, where LeakSanitizer's tracer, suspending
// every thread, now and then crashed among them, and none start under a test's memory limit.
const bool DevicesConfigured = [] {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

} // namespace
