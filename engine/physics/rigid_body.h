#pragma once

#include <memory>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Solver;
class SolverBody;

// Lets physics move its node. It takes its shape from the Collider beside it; without one it passes
// through everything. All fields may be changed at any time, and placing the node places the body.
class RigidBody : public Component {
  COMPONENT(RigidBody)

 public:
  // A force is one push, as if it had acted for this many seconds, whatever the frame rate.
  static constexpr float kPushTime = 0.02f;

  RigidBody();
  ~RigidBody() override;

  float mass = 1;  // kilograms
  bool useGravity = true;
  // It stays where its node is put, ignores forces and is an obstacle to other bodies.
  bool isKinematic = false;
  float bounce = 0;  // the share of its speed that it keeps after an impact
  float friction = 0.7f;
  float drag = 0;         // the share of its speed that it loses in a second, below 1
  float spinDrag = 0.4f;  // likewise for its spin

  Vec3 velocity;  // units a second; add to it for an instant change
  Vec3 spin;      // radians a second about the world's axes

  void AddForce(const Vec3& force);
  // Away from `center` and somewhat upward, fading to nothing at `radius`; with radius 0 it does not fade.
  void AddExplosionForce(float force, const Vec3& center, float radius);

 protected:
  float Mass() const;
  Solid Shape() const;

  Handle<Collider> collider_;

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;
  void WriteToSolver(Solver& solver);
  void ReadFromSolver();

  std::unique_ptr<SolverBody> body_;
  Vec3 center_offset_;  // from the node to the shape's centre, in the body's axes
};

}  // namespace engine
