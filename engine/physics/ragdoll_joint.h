#pragma once

// Private to engine/physics.

#include "engine/physics/solver.h"

namespace engine {

// A ball joint between two bodies of a ragdoll, with limits and a muscle on each axis.
class RagdollJoint {
 public:
  // The limits are degrees, and start wide enough for the way that the bodies lie.
  RagdollJoint(Solver& solver, SolverBody& parent, SolverBody& child, const Vec3& pivot, const Vec3& bendMin,
               const Vec3& bendMax);
  RagdollJoint(const RagdollJoint&) = delete;
  ~RagdollJoint();

  // The child's rotation relative to the parent that the muscle pulls toward.
  void Aim(const Quat& relative);
  // With `isPulling` off, `torque` only brakes, and the limits close to what they were given.
  void Drive(float seconds, float torque, bool isPulling);

 private:
  Solver& solver_;
  btGeneric6DofSpring2Constraint joint_;
  // Radians, in Bullet's sense of rotation.
  const Vec3 rest_low_, rest_high_;
  Vec3 low_, high_, aim_;
};

}  // namespace engine
