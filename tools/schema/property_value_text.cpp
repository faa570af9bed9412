// Parsing and writing plain property values.
#include "tools/schema/property_value_text.h"

#include "core/project_format.h"
#include "core/text_pool.h"
#include "tools/schema/float_chars.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quor::tools {
namespace {

std::vector<std::string_view> SplitWords(std::string_view Text) {
  std::vector<std::string_view> Words;
  std::size_t I = 0;
  while (I < Text.size()) {
    while (I < Text.size() && std::strchr(" \t\r\n", Text[I])) ++I;
    const std::size_t Start = I;
    while (I < Text.size() && !std::strchr(" \t\r\n", Text[I])) ++I;
    if (I > Start) Words.push_back(Text.substr(Start, I - Start));
  }
  return Words;
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view Text) {
  Integer Value{};
  if (!Text.empty() && Text[0] == '+') Text.remove_prefix(1);
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty()) return std::nullopt;
  return Value;
}

// Stores Count floats from the words of Text as the value's members, in order; false unless there
// are exactly Count numbers.
bool ParseFloats(std::string_view Text, TPropertyValue& Value, std::size_t Count) {
  const auto Words = SplitWords(Text);
  if (Words.size() != Count) return false;
  float Members[4] = {};
  for (std::size_t I = 0; I < Count; ++I) {
    const auto Member = ParseFloat(Words[I]);
    if (!Member) return false;
    Members[I] = *Member;
  }
  std::memcpy(&Value, Members, Count * sizeof(float));
  return true;
}

bool InUnitRange(float Value) { return Value >= 0.0f && Value <= 1.0f; }

// Scalars and colour channels are stored as bytes: keeping the value the byte reads back as makes
// the tree equal to what the player reads, also in how it compares with class defaults.
float NearestByteValue(float Value) { return ByteToUnit(UnitToByte(Value)); }

std::optional<int> HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view Text, TColor4& Color) {
  if (Text.size() != 7 && Text.size() != 9) return false;
  float Channels[4] = {0, 0, 0, 1};
  for (std::size_t I = 0; I + 1 < Text.size(); I += 2) {
    const auto High = HexDigit(Text[I + 1]);
    const auto Low = HexDigit(Text[I + 2]);
    if (!High || !Low) return false;
    Channels[I / 2] = ByteToUnit(static_cast<std::uint8_t>(*High * 16 + *Low));
  }
  Color = {Channels[0], Channels[1], Channels[2], Channels[3]};
  return true;
}

std::optional<std::string> ParseColor(std::string_view Text, TColor4& Color) {
  const char* const Expected = "expected a colour: \"r g b\" or \"r g b a\" with floats from 0 to 1, or #RRGGBB or #RRGGBBAA";
  const auto Words = SplitWords(Text);
  if (Words.size() == 1 && Words[0][0] == '#') {
    if (!ParseHexColor(Words[0], Color)) return Expected;
    return std::nullopt;
  }
  float Channels[4] = {0, 0, 0, 1};
  if (Words.size() != 3 && Words.size() != 4) return Expected;
  for (std::size_t I = 0; I < Words.size(); ++I) {
    const auto Value = ParseFloat(Words[I]);
    if (!Value || !InUnitRange(*Value)) return Expected;
    Channels[I] = NearestByteValue(*Value);
  }
  Color = {Channels[0], Channels[1], Channels[2], Channels[3]};
  return std::nullopt;
}

std::string JoinFloats(const TPropertyValue& Value, std::size_t Count) {
  float Members[4] = {};
  std::memcpy(Members, &Value, Count * sizeof(float));
  std::string Text;
  for (std::size_t I = 0; I < Count; ++I) Text += (I ? " " : "") + FormatFloat(Members[I]);
  return Text;
}

constexpr std::uint32_t SignBit = 0x80000000u;
constexpr std::uint32_t ExponentBits = 0x7f800000u;
constexpr std::uint32_t MantissaBits = 0x007fffffu;
constexpr std::uint32_t QuietNanMantissa = 0x00400000u;

// The NaN whose mantissa is the hexadecimal Payload (not 0, which would be an infinity).
std::optional<float> NanWithPayload(std::string_view Payload, bool Negative) {
  std::uint32_t Mantissa = 0;
  const auto [End, Error] = std::from_chars(Payload.data(), Payload.data() + Payload.size(), Mantissa, 16);
  if (Error != std::errc() || End != Payload.data() + Payload.size() || Mantissa == 0 || Mantissa > MantissaBits)
    return std::nullopt;
  const std::uint32_t Bits = (Negative ? SignBit : 0) | ExponentBits | Mantissa;
  float Value = 0;
  std::memcpy(&Value, &Bits, sizeof Value);
  return Value;
}

// #RRGGBB, or #RRGGBBAA when not opaque, for channels that are bytes as project data stores them;
// four floats otherwise.
std::string FormatColor(const TColor4& Color) {
  const float Channels[] = {Color.R, Color.G, Color.B, Color.A};
  char Hex[10] = "#";
  for (int I = 0; I < 4; ++I) {
    if (!InUnitRange(Channels[I]) || NearestByteValue(Channels[I]) != Channels[I]) {
      TPropertyValue Value;
      Value.ColorValue = Color;
      return JoinFloats(Value, 4);
    }
    std::snprintf(Hex + 1 + 2 * I, 3, "%02X", unsigned{UnitToByte(Channels[I])});
  }
  if (Color.A == 1.0f) Hex[7] = '\0';
  return Hex;
}

// The float nearest to a number that from_chars found outside the float range.
float OutOfRangeValue(std::string_view Text, bool Hexadecimal) {
  const std::string Number = (Hexadecimal ? "0x" : "") + std::string(Text);
  return static_cast<float>(std::strtod(Number.c_str(), nullptr));
}

} // namespace

bool IsPlainType(TPropertyType Type) {
  switch (Type) {
  case PropComponentRef:
  case PropPropertyRef:
  case PropComponentList:
  case PropComponent:
  case PropExpression: return false;
  default: return Type < PropTypeCount;
  }
}

std::optional<float> ParseFloat(std::string_view Text) {
  const bool Negative = !Text.empty() && Text[0] == '-';
  if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) Text.remove_prefix(1);
  if (Text.starts_with("nan(0x") && Text.ends_with(")")) return NanWithPayload(Text.substr(6, Text.size() - 7), Negative);
  const bool Hexadecimal = Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X');
  if (Hexadecimal) {
    Text.remove_prefix(2);
  } else if (Text.size() > 1 && (Text.back() == 'f' || Text.back() == 'F') &&
             (std::isdigit(static_cast<unsigned char>(Text[Text.size() - 2])) || Text[Text.size() - 2] == '.')) {
    Text.remove_suffix(1);  // C's float suffix
  }
  // A sign was taken above: a second one is not a number.
  if (Text.empty() || Text[0] == '+' || Text[0] == '-') return std::nullopt;
  const std::optional<TFloatChars> Read = FloatFromChars(Text, Hexadecimal);
  if (!Read) return std::nullopt;
  // Beyond the float range a number rounds as IEEE arithmetic does: to an infinity when too large
  // ("1e999" reads as inf, like "inf" itself), to 0 when too small.
  const float Value = Read->OutOfRange ? OutOfRangeValue(Text, Hexadecimal) : Read->Value;
  return Negative ? -Value : Value;
}

std::string FormatFloat(float Value) {
  // A NaN other than the plain quiet one keeps its bits as C writes them: nan(0x...).
  std::uint32_t Bits = 0;
  std::memcpy(&Bits, &Value, sizeof Bits);
  if (std::isnan(Value) && (Bits & MantissaBits) != QuietNanMantissa) {
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%snan(0x%x)", Bits & SignBit ? "-" : "", Bits & MantissaBits);
    return Buffer;
  }
  return FloatToChars(Value);
}

std::optional<std::string> ParsePlainValue(TPropertyType Type, std::string_view Text, TPropertyValue& Value) {
  // Space around a number is not part of it; a text keeps every byte.
  if (Type != PropString) {
    while (!Text.empty() && std::strchr(" \t\r\n", Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && std::strchr(" \t\r\n", Text.back())) Text.remove_suffix(1);
  }
  switch (Type) {
  case PropFloat:
    if (const auto Number = ParseFloat(Text)) {
      Value.FloatValue = *Number;
      return std::nullopt;
    }
    return "expected a float";
  case PropScalar:
    if (const auto Number = ParseFloat(Text); Number && InUnitRange(*Number)) {
      Value.FloatValue = NearestByteValue(*Number);
      return std::nullopt;
    }
    return "expected a scalar: a float from 0 to 1";
  case PropRect:
    if (ParseFloats(Text, Value, 4)) return std::nullopt;
    return "expected a rectangle: four floats separated by spaces";
  case PropVector3:
    if (ParseFloats(Text, Value, 3)) return std::nullopt;
    return "expected a vector: three floats separated by spaces";
  case PropColor: return ParseColor(Text, Value.ColorValue);
  case PropString:
    if (Text.size() > MaxTextLength) return "expected a text of at most 255 bytes";
    Value.StringValue = Text.empty() ? nullptr : InternText(Text);
    return std::nullopt;
  case PropInteger:
    if (const auto Number = ParseInteger<std::int32_t>(Text)) {
      Value.IntegerValue = *Number;
      return std::nullopt;
    }
    return "expected a 32-bit integer";
  case PropByte:
    if (const auto Number = ParseInteger<std::uint8_t>(Text)) {
      Value.ByteValue = *Number;
      return std::nullopt;
    }
    return "expected a byte from 0 to 255";
  case PropBoolean:
    // true is stored as 255, as the class defaults store it; any other byte reads back as itself.
    if (Text == "true" || Text == "false") {
      Value.BooleanValue = Text == "true" ? 255 : 0;
      return std::nullopt;
    }
    if (const auto Number = ParseInteger<std::uint8_t>(Text)) {
      Value.BooleanValue = *Number;
      return std::nullopt;
    }
    return "expected a boolean: true, false, 1 or 0";
  default: return std::string("expected no value: a ") + PropertyTypeName(Type) + " is not written as text";
  }
}

std::string FormatPlainValue(TPropertyType Type, const TPropertyValue& Value) {
  switch (Type) {
  case PropFloat:
  case PropScalar: return FormatFloat(Value.FloatValue);
  case PropRect: return JoinFloats(Value, 4);
  case PropColor: return FormatColor(Value.ColorValue);
  case PropVector3: return JoinFloats(Value, 3);
  case PropString: return Value.StringValue ? Value.StringValue : "";
  case PropInteger: return std::to_string(Value.IntegerValue);
  case PropByte: return std::to_string(Value.ByteValue);
  case PropBoolean:
    if (Value.BooleanValue == 0) return "false";
    if (Value.BooleanValue == 255) return "true";
    return std::to_string(Value.BooleanValue);
  default: return "";
  }
}

} // namespace quor::tools
