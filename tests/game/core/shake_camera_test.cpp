/*
 * Publishes fire and health events to a ShakeCamera and reads the pose of its node, where a shot
 * shows as a move along z and a loss of health as a roll. Both must end at the rest pose, however
 * the events overlap.
 */
#include "game/core/cameras/shake_camera.h"

#include <set>

#include "game/core/event_id.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

using ShakeCameraTest = EngineTest;

TEST_F(ShakeCameraTest, KicksOnceAtATimeAndComesToRestAfterOverlappingHits) {
  const NodeRef camera = Spawn("<Node><ShakeCamera/></Node>");
  SEventSystem& bus = SEventSystem::Instance();
  Step();

  bus.Publish(EventID::ON_FIRE);
  Wait(0.1f);
  EXPECT_FLOAT_EQ(camera->LocalPosition().z, -2);
  // Sent at the full kick of -2: the camera must still be on its way back 0.1 s later, and a gain
  // of 5 health must not roll it.
  bus.Publish(EventID::ON_FIRE);
  bus.Publish(EventID::ON_HP_CHANGE, 5);
  Wait(0.1f);
  EXPECT_GT(camera->LocalPosition().z, -1.5f);
  EXPECT_TRUE(NearlyEqual(camera->LocalRotation(), Quat()));

  for (int hit = 0; hit < 3; ++hit) {
    bus.Publish(EventID::ON_HP_CHANGE, -1);
    Step(2);
  }
  EXPECT_GT(AngleBetween(camera->LocalRotation(), Quat()), 1);
  Wait(1);
  EXPECT_EQ(camera->LocalPosition(), Vec3(0));
  EXPECT_TRUE(NearlyEqual(camera->LocalRotation(), Quat()));
}

TEST_F(ShakeCameraTest, AHitRollsTheCameraToEitherSide) {
  const NodeRef camera = Spawn("<Node><ShakeCamera/></Node>");
  Step();
  std::set<bool> sides;
  for (int hit = 0; hit < 10; ++hit) {
    SEventSystem::Instance().Publish(EventID::ON_HP_CHANGE, -1);
    Step(2);
    // The sign of the right axis's height tells the direction of the roll.
    sides.insert((camera->LocalRotation() * kRight).y > 0);
    Wait(1);
  }
  EXPECT_EQ(sides.size(), 2);
}

}  // namespace
}  // namespace tolvane
