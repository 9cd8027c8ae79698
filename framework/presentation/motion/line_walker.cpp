#include "framework/presentation/motion/line_walker.h"

#include <algorithm>

#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(LineWalker, Component, targetTrans, targetPos, speed, isFaceForward, rotateRate, onArrive);

void LineWalker::OnStart() { Move(targetTrans ? targetTrans->Position() : targetPos); }

void LineWalker::Move(const Vec3& targetpos) {
  targetPos = targetpos;
  start_pos_ = node().Position();
  const Vec3 way = targetPos - start_pos_;
  total_time_ = glm::length(way) / speed;
  is_moving_ = total_time_ > 0;
  if (!is_moving_) return;
  targetRotation = LookRotation({way.x, 0, way.z});
  passed_time_ = 0;
  is_rotating_ = true;
}

void LineWalker::OnUpdate() {
  if (!is_moving_) return;
  passed_time_ = std::min(passed_time_ + Time::Delta(), total_time_);
  const bool hasArrived = passed_time_ >= total_time_;
  node().SetPosition(hasArrived ? targetPos : Lerp(start_pos_, targetPos, passed_time_ / total_time_));
  if (isFaceForward && is_rotating_) {
    node().SetRotation(Blend(node().Rotation(), targetRotation, Time::Delta() * rotateRate));
    is_rotating_ = !NearlyEqual(node().Rotation(), targetRotation);
  }
  if (hasArrived) OnArrive();
}

void LineWalker::OnArrive() {
  is_moving_ = false;
  onArrive.Raise();
}

}  // namespace vantrobe
