// Masks every floating-point exception for the whole process, before anything else runs.
#include <cfenv>

namespace quor {
namespace {

// Division by zero, overflow and invalid operations anywhere in the engine
// yield infinities and NaNs and travel on unchecked; nothing ever traps.
// The C library's non-stop mode masks every exception (on WebAssembly, which
// never traps, there is nothing to mask and it changes nothing).
const bool FloatExceptionsMasked = [] {
  std::fenv_t Environment;
  std::feholdexcept(&Environment);
  std::fesetround(FE_TONEAREST);
  return true;
}();

} // namespace
} // namespace quor
