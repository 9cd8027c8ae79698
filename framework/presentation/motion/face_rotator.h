#pragma once

#include <functional>

#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

// Turns a node toward a point, slowing as it gets there. Its owner ticks it once a frame.
class FaceRotator {
 public:
  // Degrees from 0 to 180, seen from above.
  static float GetVectorAngle(const Vec3& facedir, const Vec3& targetdir);
  static bool IsFacedTarget(const Vec3& facedir, const Vec3& targetdir, float sameAngle);

  // `angle_speed` is in degrees a second. Completes inside the call when there is nothing to turn.
  void FaceTo(NodeRef obj, const Vec3& target, float angle_speed, bool ignoreY);
  void Tick();
  // Ends the turn where the node stands.
  void Complete();
  bool isComplete() const { return is_complete_; }

  std::function<void()> onComplete;

 private:
  bool is_complete_ = true;
  NodeRef obj_;
  Quat rotation_;
  float time_passed_ = 0, total_time_ = 0;
};

}  // namespace vantrobe
