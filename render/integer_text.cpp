// Printing a number's integer part.
#include "render/integer_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quor {

// Truncates a float to decimal text, clamping first because casting an infinite or huge float is
// undefined: -3.7 gives "-3", 3e9 gives "2147483647".
std::string IntegerText(float Value) {
  constexpr float TwoToThe31 = 2147483648.0f;
  std::int64_t Number = 0;
  if (std::isnan(Value)) Number = 0;
  else if (Value >= TwoToThe31) Number = std::numeric_limits<std::int32_t>::max();
  else if (Value <= -TwoToThe31) Number = std::numeric_limits<std::int32_t>::min();
  else Number = static_cast<std::int64_t>(std::trunc(Value));
  return std::to_string(Number);
}

} // namespace quor
