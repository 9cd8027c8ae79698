/*
 * Pins down the arithmetic of attributes and modifiers: whether flat amounts or percentages apply
 * first, how results are cut or rounded, and which modifiers may merge. An attribute gets a base
 * and a sequence, then its additions, and value() gives the result.
 */
#include "framework/core/stats/attribute.h"

#include "framework/core/stats/value_modifier.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

using enum EnumModifySequence;
using enum EnumModifyType;
using AttributeTest = engine::EngineTest;

TEST_F(AttributeTest, WholeStatsTruncateInSinglePrecision) {
  // ADD_FIRST scales the sum, (100 + 20) × 1.1 = 132, while PERCENT_FIRST scales the base, 100 ×
  // 1.1 + 20 = 130. Fractions are cut toward zero: 12.5 gives 12 and -12.5 gives -12. As a float,
  // 1.05 is slightly too small, so 100 × 1.05 ends just below 105 and gives 104.
  const struct {
    EnumModifySequence sequence;
    int base, flat;
    float percent;
    int expected;
  } cases[] = {{ADD_FIRST, 10, 0, 0.25f, 12},
               {ADD_FIRST, -10, 0, 0.25f, -12},
               {ADD_FIRST, 100, 0, 0.05f, 104},
               {ADD_FIRST, 100, 20, 0.1f, 132},
               {PERCENT_FIRST, 100, 20, 0.1f, 130}};
  for (const auto& [sequence, base, flat, percent, expected] : cases) {
    IntAttribute stat(base, sequence);
    EXPECT_EQ(stat.value(), base);
    stat.AddValue(flat);
    stat.AddPercent(percent);
    EXPECT_EQ(stat.value(), expected);
  }
}

TEST_F(AttributeTest, PercentsRoundToEvenAndComeBackExactly) {
  // Halves go to the even neighbour, so 0.00025f becomes 2 steps and 0.00075f becomes 8. As a
  // float, 0.00035 lies just below its half and becomes 3.
  for (const auto& [given, steps] :
       {std::pair{0.00005f, 0}, {0.00025f, 2}, {0.00035f, 3}, {0.00075f, 8}, {-0.00025f, -2}}) {
    EXPECT_EQ(ReliableFloat(given).value(), static_cast<float>(steps) / ReliableFloat::scale) << given;
  }

  IntAttribute stat(5);
  stat.SetAddValue(1);
  stat.SetAddPercent(0.5f);
  IntAttribute bonus(3);
  bonus.SetAddValue(2);
  bonus.SetAddPercent(0.1f);
  for (int i = 0; i < 10; ++i) stat.Add(bonus);
  // The base and flat parts of a bonus both count as flat: (5 + 1 + 10 × 5) × (1 + 0.5 + 10 × 0.1)
  // = 56 × 2.5 = 140.
  EXPECT_EQ(stat.value(), 140);
  for (int i = 0; i < 10; ++i) stat.Sub(bonus);
  EXPECT_EQ(stat.ToString(), "ori_value=5, add_value=1, add_percent=0.5, total_add_value=4, value=9");
}

TEST_F(AttributeTest, RealStatsKeepTheirFraction) {
  FloatAttribute stat(2, PERCENT_FIRST);
  stat.SetAddValue(0.5f);
  stat.SetAddPercent(0.2f);
  // 2 × 1.2 + 0.5 = 2.9. A clone that lost its sequence and added first would give 3.
  EXPECT_FLOAT_EQ(stat.Clone().value(), 2.9f);
}

TEST_F(AttributeTest, ModifiersCombineOnlyWithTheirOwnKind) {
  EXPECT_EQ(ValueModifier(" 20% ").Modify(50), 60);
  EXPECT_EQ(ValueModifier(SUB_PERCENT, 20).Modify(50), 40);
  EXPECT_EQ(ValueModifier(SET, 7).Modify(50.0f), 7);

  ValueModifier modifier(SUB, 5);
  modifier.Combine({ADD, 2});
  modifier.Combine({ADD_PERCENT, 2});
  EXPECT_TRUE(TakeError("ValueModifer combine failed! different operate can't combine"));
  // SUB 5 and ADD 2 merge into SUB 3, and the refused percentage changes nothing.
  EXPECT_EQ(modifier.Modify(50), 47);
}

}  // namespace
}  // namespace vantrobe
