#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/ui/area.h"
#include "game/base.h"

namespace playtest {

using namespace tolvane;

// Not 0, which Session::Tap uses, so that a button can be pressed while the trigger is held.
inline constexpr int kThumb = 1;
// The HUD leaves the middle of the screen to the pad.
inline const Area kThumbReach{{140, 600}, {940, 1400}};

// The finger on the touch pad. Each call queues at most one frame's worth of touches.
class AimingThumb {
 public:
  explicit AimingThumb(float degreesPerSecond) : degrees_per_second_(degreesPerSecond) {}

  // Holds the trigger and drags the crosshair toward a point of the world.
  void TurnToward(const Vec3& point);
  void Lift();
  bool IsDown() const { return position_.has_value(); }
  // Degrees from the crosshair to the point: x to the right, y up.
  static Vec2 OffsetTo(const Vec3& point);

 private:
  float degrees_per_second_;
  std::optional<Vec2> position_;
};

}  // namespace playtest
