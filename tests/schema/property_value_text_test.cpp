// Plain values as text: what parses, what is refused, and that written values parse back to the same bits.
#include "tests/support/fatal_error_capture.h"
#include "tools/schema/property_value_text.h"

#include <cmath>
#include <cstring>

namespace quor::test {
namespace {

// The tests feed text to the parsers and compare results bit by bit where == would mislead, since
// it takes -0 for 0 and finds a NaN unequal to itself. ParseFloat and FormatFloat are tried alone
// first, then ParsePlainValue and FormatPlainValue go through parse, write and parse again for a
// table of property types. ParseFloat's result tests true on success but ParsePlainValue's tests
// true on refusal, so their expectations read opposite ways.
TEST(PropertyValueText, FloatsInCSyntax) {
  const struct {
    const char* Text;
    float Value;
  } Good[] = {{"1.5", 1.5f},   {"-2e3", -2000}, {".5", 0.5f},   {"+3", 3},       {"1.5f", 1.5f},
              {"2.F", 2},      {"0x1p-2", 0.25f}, {"-0x1.8p1", -3}, {"inf", INFINITY}, {"-0", -0.0f},
              // Beyond the float range numbers round as arithmetic does, to an infinity or to 0.
              {"1e99", INFINITY}, {"-1e999", -INFINITY}, {"1e-999", 0}, {"-1e-50", -0.0f}, {"0x1p200", INFINITY}};
  for (const auto& Case : Good) {
    const auto Value = tools::ParseFloat(Case.Text);
    ASSERT_TRUE(Value) << Case.Text;
    EXPECT_EQ(std::memcmp(&*Value, &Case.Value, sizeof(float)), 0) << Case.Text;
  }
  // ParseFloat must use up the whole text, so even the trailing blank of "1 " is refused;
  // ParsePlainValue does accept blanks around a number, as " 0.1 " shows below.
  for (const char* Bad : {"", "1.5ff", "0x", "1,5", "--1", "+-1", "1e", "one", "1 "}) EXPECT_FALSE(tools::ParseFloat(Bad)) << Bad;
  EXPECT_TRUE(std::isnan(*tools::ParseFloat("nan")));
}

TEST(PropertyValueText, NanPayloadsSurviveTheText) {
  for (const std::uint32_t Bits : {0x7fc00000u, 0xffc00000u, 0x7fc00001u, 0xffa00000u, 0x7f800001u}) {
    float Value = 0;
    std::memcpy(&Value, &Bits, sizeof Value);
    const std::string Text = tools::FormatFloat(Value);
    const auto Back = tools::ParseFloat(Text);
    ASSERT_TRUE(Back) << Text;
    std::uint32_t BackBits = 0;
    std::memcpy(&BackBits, &*Back, sizeof BackBits);
    EXPECT_EQ(BackBits, Bits) << Text;
  }
  EXPECT_EQ(tools::FormatFloat(std::nanf("")), "nan");
  // A payload of 0 would be the bit pattern of an infinity, 0x800000 needs 24 bits where a float's
  // fraction has 23, and g is no hex digit.
  for (const char* Bad : {"nan(0x0)", "nan(0x800000)", "nan(0xg)"}) EXPECT_FALSE(tools::ParseFloat(Bad)) << Bad;
}

TEST(PropertyValueText, WrittenValuesReadBackToTheSameBits) {
  // Written differs from Text where the stored value is coarser or has one fixed spelling: the
  // scalar 0.3 comes back as 77/255, printed 0.3019608, and the colour part 0.5 becomes 128, which
  // is 80 in hex.
  const struct {
    TPropertyType Type;
    const char* Text;
    const char* Written;
  } Cases[] = {
      {PropFloat, " 0.1 ", "0.1"},           {PropFloat, "-1e-30", "-1e-30"},     {PropFloat, "3.4028235e38", "3.4028235e+38"},
      {PropScalar, "0.3", "0.3019608"},    {PropVector3, "1 -2  3", "1 -2 3"}, {PropRect, "0 0.5 1 2", "0 0.5 1 2"},
      {PropColor, "#ff000080", "#FF000080"}, {PropColor, "0 0.5 1", "#0080FF"},
      {PropInteger, "-2147483648", "-2147483648"}, {PropByte, "255", "255"},    {PropBoolean, "true", "true"},
      {PropBoolean, "0", "false"},         {PropBoolean, "7", "7"},            {PropString, "Hi there", "Hi there"},
  };
  for (const auto& Case : Cases) {
    TPropertyValue Value, Again;
    ASSERT_FALSE(tools::ParsePlainValue(Case.Type, Case.Text, Value)) << Case.Text;
    const std::string Written = tools::FormatPlainValue(Case.Type, Value);
    EXPECT_EQ(Written, Case.Written);
    ASSERT_FALSE(tools::ParsePlainValue(Case.Type, Written, Again)) << Written;
    // A string value is a pointer, so its bytes would compare addresses instead of the text.
    if (Case.Type == PropString)
      EXPECT_STREQ(Again.StringValue, Value.StringValue);
    else
      EXPECT_EQ(std::memcmp(&Again, &Value, PropertyStorageSize(Case.Type)), 0) << Written;
  }
  TPropertyValue Value;
  EXPECT_FALSE(tools::ParsePlainValue(PropString, "", Value));
  EXPECT_EQ(Value.StringValue, nullptr);  // an empty text is none
  EXPECT_TRUE(tools::ParsePlainValue(PropString, std::string(256, 'x'), Value));
  EXPECT_TRUE(tools::ParsePlainValue(PropColor, "1 0 2", Value));
  // One above the largest signed 32-bit integer is refused, not wrapped.
  EXPECT_TRUE(tools::ParsePlainValue(PropInteger, "2147483648", Value));
}

} // namespace
} // namespace quor::test
