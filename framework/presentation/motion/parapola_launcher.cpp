/*
 * Flies the node by computing its position from the time since launch, so frame length does not
 * bend the path. Both launch calls go through Begin, which records the start and lets the chosen
 * rule set up the arc. OnUpdate then moves the node, turns it and checks for arrival.
 * `is_launched_` blocks further launches until Stop, which arrival calls itself when
 * `isStopWhenArrive` is set.
 */
#include "framework/presentation/motion/parapola_launcher.h"

#include "engine/scene/define_component.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

DEFINE_COMPONENT(ParapolaLauncher, Component, arriveDistance, isStopWhenArrive, g, horAccel, isRotate,
                 isFromOriRotation, isRotateUp, onArrive);

void ParapolaLauncher::SetLaunchParam(const Vec3& targetpos, float gravity, float acceleration) {
  target_pos_ = targetpos;
  pos_calc_.g = g = gravity;
  horAccel = acceleration;
}

template <class SetUpArc>
void ParapolaLauncher::Begin(const Vec3& targetpos, float gravity, float acceleration, SetUpArc setUpArc) {
  // The arc is worked out once, at the launch; changing what it was made from would throw the node off it.
  if (std::exchange(is_launched_, true)) return;
  SetLaunchParam(targetpos, gravity, acceleration);
  // Decided at launch, so a listener bound in mid-flight does not switch the check on.
  is_need_check_arrive_ = isStopWhenArrive || !onArrive.bound.empty();
  is_arrived_ = false;
  launch_time_ = Time::Now();
  last_pos_ = node().Position();
  pos_calc_.horizAccel = horAccel;
  // The rule reads `last_pos_`, `target_pos_` and the calculator's accelerations, so all of them
  // must be set by now. The launch velocity below exists only afterwards.
  setUpArc();
  last_dir_ = pos_calc_.GetLaunchVelocity();
}

void ParapolaLauncher::Launch(const Vec3& targetpos, float angle, float gravity, float acceleration) {
  Begin(targetpos, gravity, acceleration, [&] { pos_calc_.Launch(last_pos_, target_pos_, angle); });
}

void ParapolaLauncher::LaunchByHorSpeed(const Vec3& targetpos, float horspeed, float gravity) {
  Begin(targetpos, gravity, horAccel, [&] { pos_calc_.LaunchByHorSpeed(last_pos_, target_pos_, horspeed); });
}

void ParapolaLauncher::OnUpdate() {
  if (!is_launched_ || (is_arrived_ && isStopWhenArrive)) return;
  const float elapsed = Time::Now() - launch_time_;
  node().SetPosition(pos_calc_.GetPos(elapsed));
  if (isRotate) TurnAlongPath();

  if (!is_need_check_arrive_) return;
  // Nearness alone could miss a fast node that jumps across the arrival distance within one frame;
  // the flight time catches it.
  if (glm::distance(node().Position(), target_pos_) > arriveDistance && elapsed < pos_calc_.arriveUseTime)
    return;
  is_arrived_ = true;
  // Stopping before the signal lets a listener launch again at once, which Begin would otherwise
  // ignore.
  if (isStopWhenArrive) Stop();
  onArrive.Raise();
}

void ParapolaLauncher::TurnAlongPath() {
  const Vec3 step = node().Position() - last_pos_;
  // Too short a step has no direction. `last_pos_` stays as it is, so such steps add up until they
  // have one.
  if (Normalized(step) == Vec3()) return;
  if (isFromOriRotation) {
    // Applies only the bend between the previous direction and this one, on top of the current
    // rotation. The first bend is measured from the launch velocity.
    node().SetRotation(FromToRotation(std::exchange(last_dir_, step), step) * node().Rotation());
  } else if (isRotateUp) {
    node().SetUp(step);
  } else {
    node().SetForward(step);
  }
  last_pos_ = node().Position();
}

std::string ParapolaLauncher::Vector3ToStr(const Vec3& v) {
  return FormatText("({0},{1},{2})", v.x, v.y, v.z);
}

}  // namespace vantrobe
