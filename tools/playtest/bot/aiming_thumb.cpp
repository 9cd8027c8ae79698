/*
 * Steers the crosshair by dragging one simulated finger. TurnToward is meant to be called once a
 * frame: the first call puts the finger down, and later ones measure the remaining angle with
 * OffsetTo and move the finger by a limited share of it.
 */
#include "tools/playtest/bot/aiming_thumb.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/game.h"
#include "game/player/role.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// The share of the remaining way that it covers in a frame: a hand slows down as it gets there.
constexpr float kEagerness = 0.5f;

// Yaw is measured from +z toward +x and pitch from the horizontal plane, so (1, 0, 1) gives (45,
// 0).
Vec2 Bearing(const Vec3& direction) {
  const float level = std::hypot(direction.x, direction.z);
  return glm::degrees(Vec2(std::atan2(direction.x, direction.z), std::atan2(direction.y, level)));
}

}  // namespace

Vec2 AimingThumb::OffsetTo(const Vec3& point) {
  const Game& game = Game::instance();
  const Ray aim = game.mainCamera()->RayThrough(game.role().aimScreenPos());
  const Vec2 offset = Bearing(point - aim.origin) - Bearing(aim.direction);
  // Yaw wraps around: a difference of 350 degrees becomes -10, the shorter way.
  return {std::remainder(offset.x, 360.0f), offset.y};
}

void AimingThumb::TurnToward(const Vec3& point) {
  if (!position_) {
    position_ = kThumbReach.Centre();
    return Input::Get().FingerDown(kThumb, *position_);
  }
  const DynamicConfig& tuning = *DynamicConfig::instance();
  // Half the remaining angle, capped by the turning speed for one frame; dividing by the move
  // rates below turns degrees into finger travel.
  const Vec3 turn =
      MoveToward({}, Vec3(OffsetTo(point) * kEagerness, 0), degrees_per_second_ * Session::kFrameSeconds);
  *position_ += Vec2(turn) / Vec2(tuning.aimMoveRateX, tuning.aimMoveRateY);
  Input::Get().FingerMove(kThumb, *position_);
  // Once the finger leaves its reach it is lifted, and the next call starts again from the centre.
  if (!kThumbReach.Contains(*position_)) Lift();
}

void AimingThumb::Lift() {
  if (position_) Input::Get().FingerUp(kThumb, *position_);
  position_.reset();
}

}  // namespace playtest
