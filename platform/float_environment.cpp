// Masks every floating-point exception for the whole process, before anything else runs.
#include <cfenv>

namespace quor {
namespace {

// Division by zero, overflow and invalid operations anywhere in the engine
// yield infinities and NaNs and travel on unchecked; nothing ever traps.
const bool FloatExceptionsMasked = [] {
  fedisableexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  return true;
}();

} // namespace
} // namespace quor
