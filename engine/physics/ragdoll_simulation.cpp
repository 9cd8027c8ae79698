#include "engine/physics/ragdoll_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kTopSpeed = 16;
constexpr float kTopSpin = 20;
// Slender limbs turn so easily that the solver would let them shiver.
constexpr float kInertiaGain = 2;
constexpr float kJointFriction = 1;  // radians a second squared
constexpr float kPinGrip = 200;      // how fast a full pin takes over a part's motion, a second
constexpr float kPinRate = 20;       // the error that it would close in a second, in multiples
// Below this speed a body is braked, so that it settles instead of rocking and creeping.
constexpr float kSettlingSpeed = 0.5f;
constexpr float kSettlingDrag = 0.95f;

Vec3 Limited(const Vec3& v, float most) {
  const float length = glm::length(v);
  return length > most ? v * (most / length) : v;
}

// The axis times the angle, for small turns.
Vec3 TurnBetween(const Quat& from, const Quat& to) {
  const Quat turn = to * glm::conjugate(from);
  return Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);
}

}  // namespace

RagdollSimulation::RagdollSimulation(Solver& solver, const std::vector<Handle<RagdollPart>>& parts)
    : scale_(std::max(parts.front()->bone->WorldScale().y, 0.01f)) {
  for (const Handle<RagdollPart>& part : parts) AddLimb(solver, *part);
}

RagdollSimulation::~RagdollSimulation() {
  // Joints go before the bodies that they hold.
  while (!limbs_.empty()) limbs_.pop_back();
}

void RagdollSimulation::AddLimb(Solver& solver, RagdollPart& part) {
  const Solid solid = part.Shape();
  const Vec3 pivot = part.bone->Position();
  Limb limb{.part = &part,
            .body = std::make_unique<SolverBody>(solver, solid, part.Mass(), SolverBody::kNoLayer),
            .boneOffset = glm::conjugate(solid.rotation) * (pivot - solid.center),
            .aimCenter = solid.center,
            .aimRotation = solid.rotation};
  btRigidBody& body = limb.body->Bullet();
  body.setMassProps(part.Mass(), body.getLocalInertia() * kInertiaGain);
  body.updateInertiaTensor();
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setFriction(part.friction);
  body.setRestitution(part.bounce);

  for (int i = 0; i < std::ssize(limbs_); ++i) {
    if (limbs_[i].part != part.parent_) continue;
    limb.parent = i;
    limb.joint = std::make_unique<RagdollJoint>(solver, *limbs_[i].body, *limb.body, pivot, part.bendMin,
                                                part.bendMax);
  }
  limbs_.push_back(std::move(limb));

  const float ownInertia = body.getLocalInertia().length() / std::sqrt(3.0f);
  for (int i = std::ssize(limbs_) - 1; i >= 0; i = limbs_[i].parent) {
    const Vec3 lever = solid.center - limbs_[i].part->bone->Position();
    limbs_[i].load += (ownInertia + part.Mass() * glm::dot(lever, lever)) / (scale_ * scale_);
  }
}

void RagdollSimulation::AimAtBones(float seconds) {
  for (Limb& limb : limbs_) {
    const Solid solid = limb.part->Shape();
    // Drive has moved the aim on by its velocity, so what is left over corrects that velocity.
    if (seconds > 0)
      limb.aimVelocity = Limited(limb.aimVelocity + (solid.center - limb.aimCenter) / seconds, kTopSpeed);
    limb.aimCenter = solid.center;
    limb.aimRotation = solid.rotation;
    if (limb.joint) limb.joint->Aim(glm::conjugate(limbs_[limb.parent].aimRotation) * solid.rotation);
  }
}

// Only the root bone is placed, so limbs stay attached however far the solver lets a joint stretch.
void RagdollSimulation::ShowOnBones() const {
  for (const Limb& limb : limbs_) {
    Node& bone = *limb.part->bone;
    const Quat rotation = limb.body->Rotation();
    bone.SetRotation(rotation);
    if (!limb.joint) bone.SetPosition(limb.body->Center() + rotation * limb.boneOffset);
  }
}

void RagdollSimulation::Drive(float seconds, float muscle, int layer) {
  const bool isSettling = muscle == 0 && Speed() < kSettlingSpeed;
  for (Limb& limb : limbs_) {
    RagdollPart& part = *limb.part;
    Pin(limb, seconds);
    limb.body->SetMotion(Limited(part.velocity, kTopSpeed), Limited(part.spin, kTopSpin));
    limb.body->SetLayer(layer);
    limb.body->Bullet().setDamping(isSettling ? kSettlingDrag : part.drag,
                                   isSettling ? kSettlingDrag : part.spinDrag);
    if (limb.joint)
      limb.joint->Drive(seconds, limb.load * std::max(muscle, kJointFriction * scale_), muscle > 0);
  }
}

void RagdollSimulation::Pin(Limb& limb, float seconds) {
  RagdollPart& part = *limb.part;
  const float grip = 1 - std::exp(-kPinGrip * seconds * part.pin_ * part.pin_ * part.pin_);
  part.velocity =
      Lerp(part.velocity, limb.aimVelocity + (limb.aimCenter - limb.body->Center()) * kPinRate, grip);
  part.spin = Lerp(part.spin, TurnBetween(limb.body->Rotation(), limb.aimRotation) * kPinRate, grip);
  limb.aimCenter += limb.aimVelocity * seconds;
}

void RagdollSimulation::ReadMotion() {
  for (Limb& limb : limbs_) {
    limb.part->velocity = limb.body->Velocity();
    limb.part->spin = limb.body->Spin();
  }
}

void RagdollSimulation::Shift(const Vec3& offset) {
  const Vec3 direction = Normalized(offset);
  for (Limb& limb : limbs_) {
    limb.body->Place(limb.body->Center() + offset, limb.body->Rotation());
    limb.part->velocity -= direction * std::min(0.0f, glm::dot(limb.part->velocity, direction));
  }
}

Vec3 RagdollSimulation::Foothold() const {
  Vec3 foothold = limbs_.front().body->Center();
  for (const Limb& limb : limbs_) {
    const Solid solid = limb.body->InWorld();
    foothold.y = std::min(foothold.y, solid.center.y - solid.Extents().y);
  }
  return foothold;
}

float RagdollSimulation::Speed() const {
  float sum = 0;
  for (const Limb& limb : limbs_) sum += glm::length(limb.part->velocity);
  return sum / (limbs_.size() * scale_);
}

}  // namespace engine
