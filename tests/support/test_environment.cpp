// Every test program (and every program it starts) renders with Mesa on the calling thread and
// without a shader cache.
#include <cstdlib>

namespace {

// Set before any display opens, unless set from outside. No driver threads are left running at
// exit, where LeakSanitizer's tracer, suspending every thread, now and then crashed among them,
// and none start under a test's memory limit, where their stacks could not be had.
const bool MesaConfigured = [] {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

} // namespace
