/*
 * Pins the texts that FormatNumber gives for counts and for small decimals, one table row for each
 * rounding or suffix case.
 */
#include "game/screens/widgets/format_number.h"

#include <gtest/gtest.h>

namespace tolvane {

TEST(FormatNumber, ShortensCounts) {
  // The suffix is chosen before rounding: 999.6 becomes 1,000 and not 1K, and 999999 becomes 1000K
  // and not 1M. Negative numbers get separators but no suffix.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {-0.4, "0"},
      {999, "999"},      {999.6, "1,000"},
      {1000, "1K"},      {1125, "1.13K"},
      {1234, "1.23K"},   {1500, "1.5K"},
      {10000, "10K"},    {12000, "12.00K"},
      {12500, "12.50K"}, {20000, "20K"},
      {999999, "1000K"}, {1e6, "1M"},
      {2.5e9, "2.5B"},   {123456, "123.46K"},
      {-5000, "-5,000"}, {-1234567, "-1,234,567"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber::SysConvert(number), text) << number;
}

TEST(FormatNumber, KeepsOnlyTheDecimalsThatMatter) {
  // 1.05f is stored slightly below 1.05, so the text has to come from rounding, not from cutting
  // digits off.
  const std::pair<float, const char*> cases[] = {{1.25f, "1.25"}, {1.05f, "1.05"}, {1.5f, "1.5"},
                                                 {0.1f, "0.1"},   {2, "2"},        {0, "0"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber::DoubleConvert(number), text) << number;
}

}  // namespace tolvane
