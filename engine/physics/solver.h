#pragma once

// Private to engine/physics: the Bullet world and the bodies in it.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collision_table.h"
#include "engine/physics/solid.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

class Solver {
 public:
  Solver();

  void Step(float seconds) { world_.stepSimulation(seconds, 0); }
  btDiscreteDynamicsWorld& World() { return world_; }
  LayerMask CollidesWith(int layer) const { return table_.With(layer); }

 private:
  const CollisionTable table_ = CollisionTable::Load();
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver constraint_solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &constraint_solver_, &configuration_};
};

// A body that is in the solver for as long as it lives. Its origin is its solid's centre.
class SolverBody {
 public:
  // The layer of a body that passes through everything.
  static constexpr int kNoLayer = -1;

  // With no mass it is an obstacle.
  SolverBody(Solver& solver, const Solid& solid, float mass, int layer);
  SolverBody(const SolverBody&) = delete;
  ~SolverBody();

  // Brings `body` in line with the arguments, making it anew if its size or mass has changed.
  static void Update(std::unique_ptr<SolverBody>& body, Solver& solver, const Solid& solid, float mass,
                     int layer);

  Vec3 Center() const { return FromBullet(body_.getWorldTransform().getOrigin()); }
  Quat Rotation() const { return FromBullet(body_.getWorldTransform().getRotation()); }
  Solid InWorld() const { return {Center(), Rotation(), made_from_.core, made_from_.radius}; }
  Vec3 Velocity() const { return FromBullet(body_.getLinearVelocity()); }
  Vec3 Spin() const { return FromBullet(body_.getAngularVelocity()); }

  // Each wakes a sleeping body if it changes anything.
  void Place(const Vec3& center, const Quat& rotation);
  void SetMotion(const Vec3& velocity, const Vec3& spin);
  void SetLayer(int layer);
  void SetGravity(bool useGravity);

  btRigidBody& Bullet() { return body_; }

 private:
  Solver& solver_;
  const Solid made_from_;
  const float mass_;
  int layer_;
  std::unique_ptr<btCollisionShape> shape_;
  btRigidBody body_;
};

}  // namespace engine
