/*
 * Pins down the conventions of the math helpers: axis directions and rotation order, reading
 * angles back, degenerate directions, and integer conversion at its limits. Rotations are compared
 * by their effect or within a tolerance, because different angles can describe the same rotation.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr float kClose = 1e-4f;

TEST(MathTest, PositivePitchLooksDownAndRollComesFirst) {
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), kClose);
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), kClose);
  // The rightmost factor acts on a vector first, so this is roll, then pitch, then yaw.
  const Quat stepwise = AngleAxis(50, kUp) * AngleAxis(20, kRight) * AngleAxis(70, kForward);
  EXPECT_TRUE(NearlyEqual(FromEuler({20, 50, 70}), stepwise));
}

TEST(MathTest, AnglesReadBackRebuildTheRotation) {
  // At a pitch of 90 or -90, yaw and roll turn about the same axis and cannot be told apart. A
  // pitch of 140 equals one of 40 with yaw and roll half a turn further. Only the rebuilt rotation
  // is therefore compared.
  for (const Vec3& angles : {Vec3(-10, 200, 30), Vec3(90, 40, 10), Vec3(-90, 40, 10), Vec3(140, -5, 0)}) {
    const Vec3 read = ToEuler(FromEuler(angles));
    EXPECT_TRUE(NearlyEqual(FromEuler(read), FromEuler(angles))) << angles.x;
    EXPECT_TRUE(read.x >= 0 && read.x < 360);
  }
}

TEST(MathTest, DegenerateDirectionsStayFinite) {
  EXPECT_EQ(LookRotation({}), Quat());
  // Up and down are parallel to the usual up axis, which leaves no sideways direction to build
  // from. Turning a vector to its opposite has no unique axis either.
  for (const Vec3& direction : {kUp, -kUp, -kForward}) {
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), kClose);
    EXPECT_LT(glm::distance(FromToRotation(-direction, direction) * -direction, direction), kClose);
  }
}

TEST(MathTest, ConversionToIntSaturatesAndRoundsHalvesToEven) {
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(FloorToInt(1e20f), INT_MAX);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(SaturatingMul(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(SaturatingMul(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(SaturatingMul(-3, 7), -21);
}

}  // namespace
}  // namespace engine
