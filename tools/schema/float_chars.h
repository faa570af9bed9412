// Floats to and from text as std::from_chars and std::to_chars give them, also where the standard
// library has only their integer forms (the WebAssembly build's).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

struct TFloatChars {
  float Value = 0;
  bool OutOfRange = false;  // beyond the float range, as std::errc::result_out_of_range
};

// The whole of Text as a float (general, or hexadecimal digits without "0x"); nothing when
// characters are left over or there is no number.
std::optional<TFloatChars> FloatFromChars(std::string_view Text, bool Hexadecimal);

// The shortest text that reads back as the same float, fixed or scientific as std::to_chars
// chooses (fixed on a tie).
std::string FloatToChars(float Value);

} // namespace quor::tools
