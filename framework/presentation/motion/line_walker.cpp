#include "framework/presentation/motion/line_walker.h"

#include <algorithm>

#include "engine/scene/define_component.h"

namespace vantrobe {
namespace {

// Frame times carry rounding errors, so their sum may fall a hair short of the walk's time, and sixty frames
// of 1/30 s would arrive only on the sixty-first.
constexpr double kArrivalSlack = 1e-4;

}  // namespace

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
  passed_time_ = std::min(passed_time_ + Time::Delta(), static_cast<double>(total_time_));
  const bool hasArrived = passed_time_ >= total_time_ - kArrivalSlack;
  node().SetPosition(
      hasArrived ? targetPos : Lerp(start_pos_, targetPos, static_cast<float>(passed_time_ / total_time_)));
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
