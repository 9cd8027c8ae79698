#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

class Ragdoll;

// One body of a Ragdoll: a child of the ragdoll's node with a Collider, which stands for one bone of the
// model. It is jointed to the part of the nearest bone above its own. Its node follows the bone.
class RagdollPart final : public RigidBody {
  COMPONENT(RagdollPart)

 public:
  NodeRef bone;  // none: the model's bone that has this node's name
  // How far the joint turns about the X, Y and Z axes of the bone above, in degrees. Keep Y, the twist,
  // within 80 degrees. A clip may go beyond these.
  Vec3 bendMin{-30};
  Vec3 bendMax{30};

  // Frees this part and those it carries from the animation for a moment and pushes them, in either
  // mode. `unpin` is about 1 for a twitch and 3 for a full flinch, and counts against the balance. The
  // whole of `force` throws the body only if it is down or goes down by this hit.
  void Hit(float unpin, const Vec3& force, const Vec3& point);

 private:
  friend class Physics;
  friend class Ragdoll;
  friend class RagdollSimulation;

  void OnEnabled() override {}
  void OnDisabled() override {}
  void Bind(Ragdoll& ragdoll);
  void Flinch(float unpin, const Vec3& direction, const Vec3& point);

  Handle<Ragdoll> ragdoll_;
  Handle<RagdollPart> parent_;
  float pin_ = 1;  // how firmly it is held to the animated pose, 0 to 1
};

}  // namespace engine
