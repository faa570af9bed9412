// Every test program, however it is started, runs on SDL's offscreen video and dummy audio drivers
// unless its environment names others: test machines have neither a display nor a sound card.
#include <cstdlib>

namespace quor::test {
namespace {

const bool DriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

} // namespace
} // namespace quor::test
