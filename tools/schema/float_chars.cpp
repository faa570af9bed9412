// The standard's conversions where they exist; elsewhere C's, shaped to give the same results.
#include "tools/schema/float_chars.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quor::tools {

#if __cpp_lib_to_chars

std::optional<TFloatChars> FloatFromChars(std::string_view Text, bool Hexadecimal) {
  TFloatChars Result;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Result.Value,
                                            Hexadecimal ? std::chars_format::hex : std::chars_format::general);
  if (End != Text.data() + Text.size() || (Error != std::errc() && Error != std::errc::result_out_of_range))
    return std::nullopt;
  Result.OutOfRange = Error == std::errc::result_out_of_range;
  return Result;
}

std::string FloatToChars(float Value) {
  char Buffer[32];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  return std::string(Buffer, Result.ptr);
}

#else

std::optional<TFloatChars> FloatFromChars(std::string_view Text, bool Hexadecimal) {
  // strtof also takes what from_chars does not: space, a sign, "0x" in general text.
  if (Text.empty() || std::strchr(" \t\n\v\f\r+-", Text[0])) return std::nullopt;
  if (!Hexadecimal && Text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
  const std::string Copy = (Hexadecimal ? "0x" : "") + std::string(Text);
  char* End = nullptr;
  errno = 0;
  TFloatChars Result{std::strtof(Copy.c_str(), &End)};
  if (End != Copy.c_str() + Copy.size() || End == Copy.c_str() + (Hexadecimal ? 2 : 0)) return std::nullopt;
  // strtof reports subnormal results too; from_chars only what it cannot represent.
  Result.OutOfRange = errno == ERANGE && (std::isinf(Result.Value) || Result.Value == 0);
  return Result;
}

std::string FloatToChars(float Value) {
  if (std::isnan(Value)) return std::signbit(Value) ? "-nan" : "nan";
  if (std::isinf(Value)) return Value < 0 ? "-inf" : "inf";
  // The fewest significant digits that read back as Value, as printf's %e gives them.
  char Scientific[32];
  for (int Precision = 0; Precision < 9; ++Precision) {
    std::snprintf(Scientific, sizeof Scientific, "%.*e", Precision, static_cast<double>(Value));
    if (std::strtof(Scientific, nullptr) == Value) break;
  }
  const std::string Text = Scientific;
  const std::size_t E = Text.find('e');
  const int Exponent = std::atoi(Text.c_str() + E + 1);
  const bool Negative = Text[0] == '-';
  std::string Digits;
  for (std::size_t I = Negative; I < E; ++I)
    if (Text[I] != '.') Digits += Text[I];
  // The same digits in fixed notation: %f with as many decimals as they reach past the point.
  const int Decimals = std::max(0, static_cast<int>(Digits.size()) - 1 - Exponent);
  char Fixed[64];
  std::snprintf(Fixed, sizeof Fixed, "%.*f", Decimals, static_cast<double>(std::strtof(Scientific, nullptr)));
  // %e writes at least two exponent digits, as to_chars does.
  return std::strlen(Fixed) <= Text.size() ? std::string(Fixed) : Text;
}

#endif

} // namespace quor::tools
