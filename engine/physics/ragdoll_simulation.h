#pragma once

// Private to engine/physics.

#include <memory>
#include <vector>

#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/ragdoll_part.h"

namespace engine {

// A ragdoll's bodies and joints in the solver, made from its bones as they stand. The parts' `velocity`
// and `spin` are the bodies' motion: they are written before each step and read back after it.
class RagdollSimulation {
 public:
  // Each part comes after the one that it is jointed to.
  RagdollSimulation(Solver& solver, const std::vector<Handle<RagdollPart>>& parts);
  ~RagdollSimulation();

  // Takes the bones' pose as what pins and muscles pull toward; `seconds` have passed since the last.
  void AimAtBones(float seconds);
  void ShowOnBones() const;

  // `muscle` is radians a second squared at scale 1; with none, the joints only have their friction.
  void Drive(float seconds, float muscle, int layer);
  void ReadMotion();
  // Moves the whole body, and ends its motion against that move.
  void Shift(const Vec3& offset);

  // Under the root part, level with the lowest point of the body.
  Vec3 Foothold() const;
  // The mean over the parts, in units a second at scale 1.
  float Speed() const;

 private:
  struct Limb {
    Handle<RagdollPart> part;
    int parent = -1;
    std::unique_ptr<SolverBody> body;
    std::unique_ptr<RagdollJoint> joint;
    Vec3 boneOffset;  // from the body's centre, in its axes
    float load = 0;   // the inertia of all that hangs on the joint, at scale 1
    Vec3 aimCenter, aimVelocity;
    Quat aimRotation;
  };

  void AddLimb(Solver& solver, RagdollPart& part);
  static void Pin(Limb& limb, float seconds);

  std::vector<Limb> limbs_;
  float scale_ = 1;
};

}  // namespace engine
