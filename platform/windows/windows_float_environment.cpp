// Masks every floating-point exception for the whole process, before anything else runs.
#include <float.h>

namespace quor {
namespace {

// Division by zero, overflow and invalid operations anywhere in the engine yield infinities and
// NaNs and travel on unchecked; nothing ever traps. Rounding to nearest.
const bool FloatExceptionsMasked = [] {
  _controlfp(_MCW_EM, _MCW_EM);
  _controlfp(_RC_NEAR, _MCW_RC);
  return true;
}();

} // namespace
} // namespace quor
