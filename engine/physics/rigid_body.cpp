/*
 * Couples a scene node to a body in the solver. WriteToSolver carries the node's placement and the
 * fields into a SolverBody, and ReadFromSolver brings the results back, so a write must come
 * before the first read. Between the two, forces only change `velocity`, which the next write
 * passes on. The centre offset noted by the write lets the read turn the body's centre back into
 * the node's position.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

constexpr float kLeastMass = 0.001f;
constexpr float kShapelessRadius = 0.05f;
// A blast pushes as if it came from this much lower down, so that things fly rather than slide.
constexpr float kBlastDepth = 1;

}  // namespace

DEFINE_COMPONENT(RigidBody, Component, mass, useGravity, isKinematic, bounce, friction, drag, spinDrag, spin);

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::AddForce(const Vec3& force) {
  // With mass 2, a force of 100 adds 100 * 0.02 / 2 = 1 unit a second.
  if (!isKinematic) velocity += force * (kPushTime / Mass());
}

void RigidBody::AddExplosionForce(float force, const Vec3& center, float radius) {
  const Vec3 offset = Shape().center - center;
  // Halfway to the radius the share is 0.5, and beyond the radius the clamp makes it 0. Testing
  // the radius first avoids a division by zero.
  const float share = radius > 0 ? Clamp01(1 - glm::length(offset) / radius) : 1;
  AddForce(Normalized(offset + kUp * kBlastDepth) * force * share);
}

// Keeps the division in AddForce finite, and keeps a body with mass 0 from turning into an
// obstacle, which is what zero means to the solver.
float RigidBody::Mass() const { return std::max(mass, kLeastMass); }

Solid RigidBody::Shape() const {
  return collider_ ? collider_->InWorld() : Solid{node().Position(), node().Rotation(), {}, kShapelessRadius};
}

void RigidBody::OnEnabled() {
  collider_ = node().Get<Collider>();
  if (collider_) collider_->has_body_ = true;
  Physics::Get().bodies_.push_back(this);
}

void RigidBody::OnDisabled() {
  std::erase(Physics::Get().bodies_, this);
  if (collider_) collider_->has_body_ = false;
  // Destroying the SolverBody also takes it out of the Bullet world.
  body_.reset();
}

void RigidBody::WriteToSolver(Solver& solver) {
  const Solid solid = Shape();
  // Without a running collider the body still moves, but on the layer that touches nothing.
  const int layer = collider_ && collider_->IsRunning() ? node().layer : SolverBody::kNoLayer;
  SolverBody::Update(body_, solver, solid, isKinematic ? 0 : Mass(), layer);
  if (isKinematic) return;

  // Kept in the body's own axes, so that it still holds after the solver has turned the body.
  center_offset_ = glm::conjugate(solid.rotation) * (solid.center - node().Position());
  body_->SetMotion(velocity, spin);
  body_->SetGravity(useGravity);
  btRigidBody& body = body_->Bullet();
  body.setRestitution(bounce);
  body.setFriction(friction);
  body.setDamping(drag, spinDrag);
  // Small fast things would otherwise skip through walls.
  if (layer != SolverBody::kNoLayer) {
    body.setCcdMotionThreshold(solid.InnerRadius());
    body.setCcdSweptSphereRadius(solid.InnerRadius() / 2);
  }
}

void RigidBody::ReadFromSolver() {
  if (isKinematic) return;
  velocity = body_->Velocity();
  spin = body_->Spin();
  // A sleeping body has not moved, so its node is not written and gathers no rounding errors.
  if (!body_->Bullet().isActive()) return;
  node().SetRotation(body_->Rotation());
  node().SetPosition(body_->Center() - body_->Rotation() * center_offset_);
}

}  // namespace engine
