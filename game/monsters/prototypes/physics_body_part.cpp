/*
 * Lowers a bone's blend weight after each frame and places the bone between its animated and its
 * physical pose.
 */
#include "game/monsters/prototypes/physics_body_part.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(PhysicsBodyPart, Component, animatedBone, defaultRecoveryRate, recoveryRate);

void PhysicsBodyPart::ApplyForce(const Vec3& force) { node().Need<RigidBody>()->AddForce(force); }

void PhysicsBodyPart::OnAfterFrame() {
  AdjustBlendWeight(-recoveryRate * Time::Delta());
  // At weight 1 physics keeps the node; at 0.25 it shows a quarter of the physical offset.
  if (!animatedBone || blend_weight_ == 1) return;
  node().SetPosition(Lerp(animatedBone->Position(), node().Position(), blend_weight_));
  node().SetRotation(Blend(animatedBone->Rotation(), node().Rotation(), blend_weight_));
}

}  // namespace tolvane
