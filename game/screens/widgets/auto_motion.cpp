/*
 * Drives small endless motions by changing the node's local scale or rotation a little in each
 * update. The steps are multiplied by Time::Delta(), so speeds hold per second at any frame rate.
 * The two rotating components share Spin and differ only in the axis they pass.
 */
#include "game/screens/widgets/auto_motion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace tolvane {
namespace {

constexpr float kScaleSpeedUnit = 0.1f;

void Spin(Node& node, const Vec3& axis, float degreesPerSecond) {
  // The turn is multiplied on the right, so the axis is the node's own. Normalizing stops rounding
  // errors from piling up over endless updates.
  node.SetLocalRotation(
      glm::normalize(node.LocalRotation() * AngleAxis(degreesPerSecond * Time::Delta(), axis)));
}

}  // namespace

DEFINE_COMPONENT(AutoScaleAnim, Component, speed, doScale);
DEFINE_COMPONENT(AutoRandomRotate, Component, axis, speed);
DEFINE_COMPONENT(AutoRotateWithY, Component, speed);

void AutoScaleAnim::OnEnabled() {
  node().SetLocalScale(Vec3(1));
  zoom_state_ = true;
}

void AutoScaleAnim::OnUpdate() {
  const float change = speed * kScaleSpeedUnit * Time::Delta();
  const Vec3 scale = node().LocalScale() + (zoom_state_ ? change : -change);
  node().SetLocalScale(scale);
  // Growing ends when the smallest axis has passed doScale, shrinking when the largest is below 1,
  // so each end is overshot by up to one step.
  const bool hasArrived = zoom_state_ ? std::min({scale.x, scale.y, scale.z}) > doScale
                                      : std::max({scale.x, scale.y, scale.z}) < 1;
  if (hasArrived) zoom_state_ = !zoom_state_;
}

void AutoRandomRotate::OnEnabled() {
  const auto draw = [] { return Random::Range(0.0f, 1.0f); };
  axis_ = axis != Vec3(0) ? axis : Vec3{draw(), draw(), draw()};
}

void AutoRandomRotate::OnUpdate() { Spin(node(), axis_, speed); }

void AutoRotateWithY::OnUpdate() { Spin(node(), kUp, speed); }

}  // namespace tolvane
