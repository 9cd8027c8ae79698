/*
 * Turns a node over a time fixed at the start from the angle and the speed. FaceTo sets up the
 * turn, replacing one in progress, Tick advances it, and Complete ends it and reports.
 */
#include "framework/presentation/motion/face_rotator.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vantrobe {

float FaceRotator::GetVectorAngle(const Vec3& facedir, const Vec3& targetdir) {
  const Vec3 level(1, 0, 1);
  return AngleBetween(facedir * level, targetdir * level);
}

bool FaceRotator::IsFacedTarget(const Vec3& facedir, const Vec3& targetdir, float sameAngle) {
  return GetVectorAngle(facedir, targetdir) <= sameAngle;
}

void FaceRotator::FaceTo(NodeRef obj, const Vec3& target, float angle_speed, bool ignoreY) {
  Vec3 direction = target - obj->Position();
  if (ignoreY) direction.y = 0;
  const float angle = GetVectorAngle(obj->Forward(), direction);
  // Past this point the angle is above 0, which keeps Tick from dividing by a total time of 0.
  if (angle == 0) return Complete();
  obj_ = obj;
  time_passed_ = 0;
  // 90 degrees at 180 a second take 0.5 s.
  total_time_ = angle / angle_speed;
  rotation_ = LookRotation(direction);
  is_complete_ = false;
}

void FaceRotator::Tick() {
  if (is_complete_) return;
  time_passed_ += Time::Delta();
  const float weight = time_passed_ / total_time_;
  // The weight is the share of the whole time, yet it applies to what is left of the turn. At
  // weights 0.2 and 0.4, the remainder goes from 1 to 0.8 to 0.48.
  obj_->SetRotation(Blend(obj_->Rotation(), rotation_, weight));
  if (weight >= 1) Complete();
}

void FaceRotator::Complete() {
  is_complete_ = true;
  obj_ = {};
  // The callback runs last and from a copy, so it may start a new turn or replace `onComplete`.
  if (const auto callback = onComplete) callback();
}

}  // namespace vantrobe
