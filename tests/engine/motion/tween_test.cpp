/*
 * Runs tweens on a node for set times and compares its position, scale and angle with values
 * worked out by hand. Linear easing keeps most of the sums simple, and a shared counter shows
 * whether completion callbacks ran. Besides plain movement, the tests cover chains, loops,
 * killing, pausing and a target destroyed from a callback.
 */
#include "engine/motion/node_tweens.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float x, float seconds) {
    return TweenLocalPosition(node, {x, 0, 0}, seconds).WithEase(Ease::Linear);
  }
  float X() const { return node->LocalPosition().x; }

  const NodeRef node = Node::Create("Moved");
  int completions = 0;
  const std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, AChainReadsEachStartWhenItBeginsAndEndsExactly) {
  Slide(10, 1).Delay(0.5f).Then(Slide(20, 1)).OnComplete(count);
  // Moved after the chain was made but before its delay ends, so the first slide must start from
  // 2. At 1 s it is halfway from 2 to 10, at 6; at 2 s the second slide is halfway from 10 to 20,
  // at 15.
  node->SetLocalPosition({2, 0, 0});
  Wait(1);
  EXPECT_NEAR(X(), 6, 1e-3);
  Wait(1);
  EXPECT_NEAR(X(), 15, 1e-3);
  Wait(0.5f);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(TweenTest, AYoyoCountsSingleLegs) {
  Slide(10, 1).Loops(3, Loop::Yoyo).OnComplete(count);
  Wait(1.8f);
  // The second leg runs from 10 back to 0 and is 80 percent done at 1.8 s. Three legs end at the
  // far side, at 10.
  EXPECT_NEAR(X(), 2, 1e-3);
  Wait(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingRunsTheCallbackOnlyWhenAskedToComplete) {
  const NodeRef other = Node::Create("Other");
  Slide(10, 1).OnComplete(count).Then(TweenScale(other, Vec3(2), 0)).OnComplete(count);
  // Killing the slide takes the rest of its chain along, although that part targets another node.
  Tween::KillAll(node);
  Wait(2);
  EXPECT_EQ(completions, 0);

  Slide(10, 1).Delay(5).OnComplete(count);
  // Completing jumps to the end value at once, even though the 5 s delay has barely begun.
  Tween::KillAll(node, true);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APausedTweenWaitsBesideANewOneAndRealTimeIgnoresTheScale) {
  Slide(10, 1).OnClock(Clock::Real);
  // Affects only the tweens that exist now; the two made below are not paused. Of those, the one
  // on the game clock stands still because the scale is 0.
  Tween::PauseAll(node);
  TweenScale(node, Vec3(3), 1).OnClock(Clock::Real);
  TweenLocalY(node, 5, 1);
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(node->LocalScale(), Vec3(3));
  EXPECT_EQ(node->LocalPosition(), Vec3());
  Tween::ResumeAll(node);
  Wait(1);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTargetWhoseOtherTweensThenDieSilently) {
  // Both 0.1 s tweens are due in the same frame. The node is gone by the time the second would
  // finish, so its callback must not run.
  Slide(1, 0.1f).OnComplete([this] { node->DestroyNow(); });
  TweenScale(node, Vec3(2), 0.1f).OnComplete(count);
  TweenLocalSpin(node, {0, 360, 0}, 1).Loops(Tween::kEndless);
  Wait(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, ASpinMakesWholeTurnsAndAnOffsetAddsToOtherMovement) {
  TweenLocalSpin(node, {0, 0, -720}, 1).WithEase(Ease::Linear);
  TweenLocalOffset(node, {0, 0, -20}, 1, true);
  Wait(0.2f);
  // A fifth of -720 is -144, read back as 216. Taking the shortest way would not turn the node at
  // all, since two whole turns end where they began.
  EXPECT_NEAR(node->LocalEuler().z, 360 - 144, 0.01);
  // A linear offset would be at -4 here. A quadratic ease-out has covered 0.36 of the way, or
  // -7.2, which fits -7 in whole units.
  EXPECT_EQ(node->LocalPosition().z, -7);
  node->SetLocalPosition(node->LocalPosition() + kForward);
  Wait(1);
  // The offset adds its own steps to the current position, so the unit added from outside
  // survives: -20 + 1 = -19.
  EXPECT_EQ(node->LocalPosition().z, -19);
}

}  // namespace
}  // namespace engine
