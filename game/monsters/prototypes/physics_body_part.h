#pragma once

#include "engine/physics/rigid_body.h"
#include "game/base.h"

namespace tolvane {

// One bone of a BodyPhysicsController, beside its RigidBody: shows a blend of where physics has the body
// and where the animated bone is.
class PhysicsBodyPart : public Component {
  COMPONENT(PhysicsBodyPart)

 public:
  // 0 follows the animation, 1 is left to physics.
  float blendWeight() const { return blend_weight_; }
  void AdjustBlendWeight(float change) { blend_weight_ = Clamp01(blend_weight_ + change); }
  void ApplyForce(const Vec3& force);

  NodeRef animatedBone;
  float defaultRecoveryRate = 1;  // blend weight lost in a second
  float recoveryRate = 1;

 private:
  void OnAfterFrame() override;

  float blend_weight_ = 0;
};

}  // namespace tolvane
