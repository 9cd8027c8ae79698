#pragma once

#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

// A ballistic arc without drag: set it up by one of the three launch rules, then read positions off it.
// A flight time of 0 is a flight that is at its target from the start.
class ParapolaCalc {
 public:
  explicit ParapolaCalc(float gravity) : g(gravity) {}

  void LaunchByTime(const Vec3& from, const Vec3& targetpos, float time);
  void LaunchByHorSpeed(const Vec3& from, const Vec3& targetpos, float horSpeed);
  void Launch(const Vec3& from, const Vec3& targetpos, float angle);

  Vec3 GetPos(float passed_time) const;
  Vec3 GetLaunchVelocity() const { return hor_dir_ * horizVelocity + kUp * vertVelocity; }

  float launchAngle = 45;  // degrees
  float g;                 // negative is down
  float horizAccel = 0;    // toward the target
  float horizVelocity = 0, vertVelocity = 0;
  float arriveUseTime = 0;

 private:
  // Returns the way to go: x along the ground, y up.
  Vec2 Aim(const Vec3& from, const Vec3& targetpos);
  float TimeAtSpeed(float distance, float speed) const;
  bool AcceptTime(float time, const Vec3& targetpos);

  Vec3 hor_dir_, from_pos_;
};

}  // namespace vantrobe
