/*
 * Keeps a shadow instance under `followTarget`. Its x and z follow the target every frame, while
 * its height comes from the last probe that hit, so it moves smoothly between probes.
 */
#include "framework/presentation/motion/circle_shadow_caster.h"

#include "engine/physics/physics.h"
#include "engine/scene/define_component.h"
#include "engine/scene/template.h"
#include "framework/core/resources/resource_manager.h"

namespace vantrobe {

DEFINE_COMPONENT(CircleShadowCaster, Component, maxRaycastDistance, castInterval, castStartOffset,
                 heightOffset, groundLayer, shadowPrefab, followTarget);

void CircleShadowCaster::OnStart() {
  cast_cd_.SetCD(castInterval);
  if (!shadowPrefab) return;
  shadow_obj_ = shadowPrefab->Instantiate(&node());
  ResourceManager::Identify(shadow_obj_);
  // The instance starts hidden, and `showShadow` has to be set after this point for it to appear.
  shadow_obj_->SetActive(false);
  showShadow = false;
}

void CircleShadowCaster::OnAfterFrame() {
  if (!followTarget) return;
  cast_cd_.CompleteCheck(Time::Now());
  if (cast_cd_.IsComplete()) {
    CastToGround();
    cast_cd_.Restart(Time::Now());
  }
  if (!shadow_obj_) return;
  // Over a gap the shadow hides, and it comes back only if `showShadow` is set when ground is
  // found again.
  if (!is_on_ground_) return shadow_obj_->SetActive(false);
  if (showShadow) shadow_obj_->SetActive(true);
  const Vec3 above = followTarget->Position();
  shadow_obj_->SetPosition({above.x, ground_y_ + heightOffset, above.z});
  shadow_obj_->SetRotation({});
}

void CircleShadowCaster::CastToGround() {
  // The offset uses up part of the reach: with the defaults, the ray starts 1 above the target and
  // finds ground down to 29 below it.
  const auto hit =
      Physics::CastRay({followTarget->Position() + castStartOffset, -kUp}, maxRaycastDistance, groundLayer);
  is_on_ground_ = hit.has_value();
  if (hit) ground_y_ = hit->point.y;
}

}  // namespace vantrobe
