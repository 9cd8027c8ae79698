/*
 * Lets walkers find their own way and checks the path they really took, frame by frame. The tests
 * cover avoiding a stopped walker, resuming after the node was disabled or moved, and ignoring
 * scenes that are hidden.
 */
#include <algorithm>

#include "tests/engine/physics/walker_test.h"

namespace engine {
namespace {

using NavigationTest = WalkerTest;

TEST_F(NavigationTest, AnAgentWalksRoundAStoppedOneWithoutPushingIt) {
  const auto standing = SpawnWalker({0, 0, 5});
  // The goal is given before the stop. The agent must keep it, because clearing isStopped below is
  // all that sets it walking.
  standing->WalkTo({3, 0, 5});
  standing->agent->isStopped = true;
  // The straight line to the goal leads almost through the standing walker, so getting there takes
  // a detour.
  const auto walking = SpawnWalker({0.1f, 0, 1});
  walking->WalkTo({0, 0, 9});

  float closest = 100;
  for (int frame = 0; frame < 270; ++frame, Step()) {
    closest = std::min(closest, glm::distance(standing->Position(), walking->Position()));
  }
  EXPECT_GT(closest, 0.75f);
  EXPECT_LT(glm::distance(walking->Position(), {0, 0, 9}), 0.2f);
  EXPECT_LT(glm::distance(standing->Position(), {0, 0, 5}), 0.001f);

  standing->agent->isStopped = false;
  Wait(1.5f);
  EXPECT_NEAR(standing->Position().x, 2, 0.3f);
  EXPECT_GT(standing->body->Forward().x, 0.95f);
}

TEST_F(NavigationTest, AnAgentGoesOnFromWhereverItsNodeIsPut) {
  const auto walker = SpawnWalker({0, 0, -20});
  walker->agent->SetEnabled(false);
  // A goal set while the agent is disabled moves nothing yet but is remembered for later.
  walker->WalkTo({4, 0, 10});
  Wait(1);
  EXPECT_EQ(walker->Position(), Vec3(0, 0, -20));

  walker->agent->SetEnabled(true);
  Wait(1);
  // Puts the node one unit above the ground and off its old path. The agent has to come down to
  // height 0 and plan from there rather than return.
  walker->body->SetPosition({4, 1, 6});
  Wait(5);
  EXPECT_LT(glm::distance(walker->Position(), {4, 0, 10}), 0.1f);
  EXPECT_NEAR(walker->Position().y, 0, 0.001f);
}

TEST_F(NavigationTest, OnlyTheShownSceneCounts) {
  // Walks down the middle from z = -8 to 0 and returns the largest sideways distance. The walker
  // is destroyed at the end so that it cannot stand in the way of the next run.
  const auto widestSwerve = [&] {
    const auto walker = SpawnWalker({0, 0, -8});
    walker->WalkTo({0, 0, 0});
    float swerve = 0;
    for (int frame = 0; frame < 270; ++frame, Step())
      swerve = std::max(swerve, std::abs(walker->Position().x));
    EXPECT_GT(walker->Position().z, -0.5f);
    walker->root->DestroyNow();
    return swerve;
  };
  const auto show = [](bool isShown) {
    for (const NodeRef& root : World::Get().FindScene(kScene)->Roots()) root->SetActive(isShown);
  };

  show(false);
  const NodeRef field =
      Spawn(R"(<Node layer="Ground" pos="0 -1 0"><Collider size="30 2 30"/><NavSurface/></Node>)");
  EXPECT_LT(widestSwerve(), 0.1f);
  field->SetActive(false);
  show(true);
  EXPECT_GT(widestSwerve(), 2);
}

}  // namespace
}  // namespace engine
