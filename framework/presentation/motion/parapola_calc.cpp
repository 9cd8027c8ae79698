/*
 * Solves a flight with constant acceleration along the ground and upward, then gives its position
 * at a chosen time. Each launch rule has Aim record the origin and direction, settles the flight
 * time through AcceptTime, and derives the two start speeds from it. `g` and `horizAccel` must be
 * set before the launch and left alone after it, since GetPos uses them again.
 */
#include "framework/presentation/motion/parapola_calc.h"

#include <cmath>

#include "engine/core/log.h"
#include "framework/core/util/utils.h"

namespace vantrobe {
namespace {

float StartSpeed(float distance, float time, float acceleration) {
  // Solves distance = v * t + a * t * t / 2 for v. To be back at the same height after 2 s with a
  // = -9.8, v is 0 / 2 + 9.8 = 9.8 upward.
  return distance / time - time * acceleration / 2;
}

}  // namespace

Vec2 ParapolaCalc::Aim(const Vec3& from, const Vec3& targetpos) {
  const Vec3 way = targetpos - from, level(way.x, 0, way.z);
  from_pos_ = from;
  hor_dir_ = Normalized(level);
  return {glm::length(level), way.y};
}

// No speed can be worked out for a time of 0, so such a flight rests at its target.
bool ParapolaCalc::AcceptTime(float time, const Vec3& targetpos) {
  // NaN fails the first test and infinity the second, such as the time for a distance of 10 at
  // speed 0.
  const bool isUsable = time > 0 && std::isfinite(time);
  arriveUseTime = isUsable ? time : 0;
  if (isUsable) return true;
  from_pos_ = targetpos;
  horizVelocity = vertVelocity = 0;
  return false;
}

void ParapolaCalc::LaunchByTime(const Vec3& from, const Vec3& targetpos, float time) {
  const Vec2 way = Aim(from, targetpos);
  if (!AcceptTime(time, targetpos)) return;
  horizVelocity = StartSpeed(way.x, time, horizAccel);
  vertVelocity = StartSpeed(way.y, time, g);
}

float ParapolaCalc::TimeAtSpeed(float distance, float speed) const {
  if (Utils::FloatEqual(horizAccel, 0)) return distance / speed;
  const float lead = speed / horizAccel;
  // Completing the square gives (t + lead)^2 = q. For distance 16, speed 10 and acceleration -2,
  // lead is -5 and q is -16 + 25 = 9, so the first passage is at -3 + 5 = 2 s.
  const float q = 2 * distance / horizAccel + lead * lead;
  // A negative q means that braking ends the advance short of the target: in that example nothing
  // beyond 25 can be reached.
  if (q < 0) {
    Log::Error("horAccel is invalid, can't arrive target target pos");
    return distance / speed;
  }
  // A braking flight passes its target twice; the first time counts.
  return (horizAccel > 0 ? std::sqrt(q) : -std::sqrt(q)) - lead;
}

void ParapolaCalc::LaunchByHorSpeed(const Vec3& from, const Vec3& targetpos, float horSpeed) {
  const Vec2 way = Aim(from, targetpos);
  if (!AcceptTime(TimeAtSpeed(way.x, horSpeed), targetpos)) return;
  horizVelocity = horSpeed;
  vertVelocity = StartSpeed(way.y, arriveUseTime, g);
}

void ParapolaCalc::Launch(const Vec3& from, const Vec3& targetpos, float angle) {
  const Vec2 way = Aim(from, targetpos);
  launchAngle = angle;
  const float slope = std::tan(glm::radians(angle));
  // The time follows from requiring the vertical start speed to be `slope` times the horizontal
  // one. At 45 degrees over 19.6 level units with g = -9.8 and no horizontal acceleration, it is
  // sqrt(39.2 / 9.8) = 2 s.
  if (!AcceptTime(std::sqrt(std::abs(2 * (way.y - way.x * slope) / (g - slope * horizAccel))), targetpos))
    return;
  horizVelocity = StartSpeed(way.x, arriveUseTime, horizAccel);
  vertVelocity = slope * horizVelocity;
}

Vec3 ParapolaCalc::GetPos(float passed_time) const {
  // A resting flight stays at time 0, or the accelerations would carry it off its target.
  const float s = arriveUseTime > 0 ? passed_time : 0;
  return from_pos_ + hor_dir_ * (horizVelocity * s + horizAccel * s * s / 2) +
         kUp * (vertVelocity * s + g * s * s / 2);
}

}  // namespace vantrobe
