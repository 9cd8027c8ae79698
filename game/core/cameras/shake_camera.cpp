/*
 * Turns fire and health events into tweens on the camera's own node. Each movement ends by
 * returning to zero, so the node must rest at a zero local position and rotation.
 */
#include "game/core/cameras/shake_camera.h"

#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "game/core/event_id.h"

namespace tolvane {
namespace {

constexpr float kHitSeconds = 0.2f;
constexpr float kHitRollDegrees = -5;

}  // namespace

DEFINE_COMPONENT(ShakeCamera, Component, shakeTime, overTime, vibratePower);

void ShakeCamera::OnStart() {
  events_.Subscribe(EventID::ON_FIRE, this, &ShakeCamera::OnFire);
  events_.Subscribe(EventID::ON_HP_CHANGE, this, &ShakeCamera::OnHpChange);
}

void ShakeCamera::OnFire() {
  const NodeRef camera = &node();
  // Shots during a running tween are ignored. With the default 0.1 s and 0.4 s, firing every 0.2 s
  // doesn't restart the kick until its 0.5 s are over.
  if (Tween::IsTweening(camera)) return;
  TweenLocalPosition(camera, {0, 0, -vibratePower}, shakeTime)
      .Then(TweenLocalPosition(camera, Vec3(0), overTime));
}

void ShakeCamera::OnHpChange(int change) {
  // Only a loss of health rocks the camera.
  if (change >= 0) return;
  const NodeRef camera = &node();
  const float side = random_.Range(0, 2) == 0 ? 1.0f : -1.0f;
  TweenShakeRotation(camera, {0, 0, kHitRollDegrees * side}, 1 / kHitSeconds, kHitSeconds, false)
      .Then(TweenLocalRotation(camera, Vec3(0), overTime));
}

}  // namespace tolvane
