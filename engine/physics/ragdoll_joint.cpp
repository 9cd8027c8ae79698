#include "engine/physics/ragdoll_joint.h"

namespace engine {
namespace {

constexpr int kFirstAngularAxis = 3;
constexpr float kMuscleRate = 14;  // the error that a muscle would close in a second, in multiples
constexpr float kLimitClosingSpeed = 2;
// A limit costs two solver rows, so it is only in force this near, in radians.
constexpr float kLimitRange = 0.4f;

btTransform FrameAt(const SolverBody& body, const Vec3& pivot) {
  return btTransform(btQuaternion::getIdentity(),
                     ToBullet(glm::conjugate(body.Rotation()) * (pivot - body.Center())));
}

Vec3 AnglesOf(const btMatrix3x3& relative) {
  btVector3 angles;
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(relative, angles);
  return FromBullet(angles);
}

}  // namespace

// Bullet measures the parent from the child, which turns the signs of all angles.
RagdollJoint::RagdollJoint(Solver& solver, SolverBody& parent, SolverBody& child, const Vec3& pivot,
                           const Vec3& bendMin, const Vec3& bendMax)
    : solver_(solver),
      joint_(parent.Bullet(), child.Bullet(), FrameAt(parent, pivot), FrameAt(child, pivot)),
      rest_low_(glm::radians(-bendMax)),
      rest_high_(glm::radians(-bendMin)),
      low_(rest_low_),
      high_(rest_high_) {
  Aim(glm::conjugate(parent.Rotation()) * child.Rotation());
  for (int axis = 0; axis < 3; ++axis) joint_.enableMotor(kFirstAngularAxis + axis, true);
  solver_.World().addConstraint(&joint_, true);
}

RagdollJoint::~RagdollJoint() { solver_.World().removeConstraint(&joint_); }

void RagdollJoint::Aim(const Quat& relative) {
  aim_ = AnglesOf(btMatrix3x3(ToBullet(relative)));
  low_ = glm::min(low_, aim_);
  high_ = glm::max(high_, aim_);
}

void RagdollJoint::Drive(float seconds, float torque, bool isPulling) {
  if (!isPulling) {
    low_ = glm::min(rest_low_, low_ + kLimitClosingSpeed * seconds);
    high_ = glm::max(rest_high_, high_ - kLimitClosingSpeed * seconds);
  }
  const Vec3 angles = AnglesOf(joint_.getRigidBodyA().getWorldTransform().getBasis().transposeTimes(
      joint_.getRigidBodyB().getWorldTransform().getBasis()));
  for (int axis = 0; axis < 3; ++axis) {
    const int index = kFirstAngularAxis + axis;
    const bool isNearLimit =
        angles[axis] < low_[axis] + kLimitRange || angles[axis] > high_[axis] - kLimitRange;
    // A lower limit above the upper one frees the axis.
    joint_.setLimit(index, isNearLimit ? low_[axis] : 1, isNearLimit ? high_[axis] : -1);
    joint_.setTargetVelocity(index,
                             isPulling ? btNormalizeAngle(aim_[axis] - angles[axis]) * kMuscleRate : 0);
    joint_.setMaxMotorForce(index, torque);
  }
}

}  // namespace engine
