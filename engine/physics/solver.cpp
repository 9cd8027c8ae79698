/*
 * Keeps Bullet bodies in step with the solids they stand for. Update makes a body anew when its
 * mass or size no longer fits, and otherwise adjusts it through Place and SetLayer. The setters
 * return early when nothing changes, because waking a body on every call would never let it come
 * to rest. A body leaves the world in its destructor, so the Solver must outlive it.
 */
#include "engine/physics/solver.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kIterations = 8;
// Placements come back from the scene graph with rounding errors, which must not count as a change.
constexpr float kTolerance = 1e-4f;

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
  if (solid.radius == 0) return std::make_unique<btBoxShape>(ToBullet(solid.core));
  if (solid.core.x > 0) return std::make_unique<btCapsuleShapeX>(solid.radius, 2 * solid.core.x);
  if (solid.core.y > 0) return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.core.y);
  if (solid.core.z > 0) return std::make_unique<btCapsuleShapeZ>(solid.radius, 2 * solid.core.z);
  return std::make_unique<btSphereShape>(solid.radius);
}

btRigidBody::btRigidBodyConstructionInfo Describe(btCollisionShape& shape, const Solid& solid, float mass) {
  btVector3 inertia(0, 0, 0);
  // Bullet takes zero mass as static, and such a body needs no inertia.
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
  info.m_startWorldTransform = btTransform(ToBullet(solid.rotation), ToBullet(solid.center));
  // Bullet multiplies the two sides' values, so with these the moving body alone decides.
  info.m_friction = info.m_restitution = 1;
  return info;
}

}  // namespace

Solver::Solver() {
  world_.setGravity({0, -kGravity, 0});
  // Bullet then refreshes the boxes of active bodies only, which is why Place updates the box of
  // the body it moves.
  world_.setForceUpdateAllAabbs(false);
  world_.getSolverInfo().m_numIterations = kIterations;
}

// The shape is declared before the body, so it exists when the body is built from it and is
// destroyed after it.
SolverBody::SolverBody(Solver& solver, const Solid& solid, float mass, int layer)
    : solver_(solver),
      made_from_(solid),
      mass_(mass),
      layer_(layer),
      shape_(MakeShape(solid)),
      body_(Describe(*shape_, solid, mass)) {
  solver_.World().addRigidBody(&body_, LayerMask::Only(layer).bits, solver_.CollidesWith(layer).bits);
}

SolverBody::~SolverBody() { solver_.World().removeRigidBody(&body_); }

void SolverBody::Update(std::unique_ptr<SolverBody>& body, Solver& solver, const Solid& solid, float mass,
                        int layer) {
  // Sizes are compared with those the body was made from, not with the last ones passed, so slow
  // growth adds up until it exceeds the tolerance.
  const bool fits = body && body->mass_ == mass &&
                    glm::distance(body->made_from_.core, solid.core) < kTolerance &&
                    std::abs(body->made_from_.radius - solid.radius) < kTolerance;
  // A new body starts at rest; the caller has to set its motion again.
  if (!fits) body = std::make_unique<SolverBody>(solver, solid, mass, layer);
  body->Place(solid.center, solid.rotation);
  body->SetLayer(layer);
}

void SolverBody::Place(const Vec3& center, const Quat& rotation) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  if (glm::distance(center, Center()) < kTolerance && std::abs(glm::dot(rotation, Rotation())) > 1 - 1e-6f)
    return;
  body_.setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(center)));
  solver_.World().updateSingleAabb(&body_);
  body_.activate();
}

void SolverBody::SetMotion(const Vec3& velocity, const Vec3& spin) {
  // Exact comparison suffices, since values read from the body and passed back unchanged are
  // equal.
  if (velocity == Velocity() && spin == Spin()) return;
  body_.setLinearVelocity(ToBullet(velocity));
  body_.setAngularVelocity(ToBullet(spin));
  body_.activate();
}

void SolverBody::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  body_.getBroadphaseHandle()->m_collisionFilterGroup = LayerMask::Only(layer).bits;
  body_.getBroadphaseHandle()->m_collisionFilterMask = solver_.CollidesWith(layer).bits;
  // Bullet keeps overlapping pairs between steps; without this, pairs found under the old filter
  // would remain.
  solver_.World().refreshBroadphaseProxy(&body_);
  body_.activate();
}

void SolverBody::SetGravity(bool useGravity) {
  const btVector3 gravity(0, useGravity ? -kGravity : 0, 0);
  // Bullet gives a moving body the world's gravity when it is added, so a new body that uses
  // gravity returns here.
  if (body_.getGravity() == gravity) return;
  body_.setGravity(gravity);
  body_.activate();
}

}  // namespace engine
