// IntegerText: the decimal digits a number shows as, the way text commands print scores.
#pragma once

#include <string>

namespace quor {

// Value truncated toward zero, in decimal without leading zeros or separators, with a minus sign
// when negative. Values beyond the 32-bit signed range are clamped to it; NaN shows as 0.
std::string IntegerText(float Value);

} // namespace quor
