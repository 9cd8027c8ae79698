#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

class ContactWatcher;
class Ragdoll;
class RigidBody;
class Solver;

struct RayHit {
  Handle<Collider> collider;
  NodeRef node;  // the collider's, for its layer, tag and components
  Vec3 point;
  float distance = 0;
};

// Answers queries about the running colliders and steps the bodies. Queries read the nodes as they stand
// at the call; only bodies that move by themselves go through the solver.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  // The nearest hit. A collider that holds the ray's origin is not hit.
  static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers);
  // The colliders that reach into the sphere: those of ragdolls last, otherwise in the order of enabling.
  static std::vector<Handle<Collider>> Overlapping(const Vec3& center, float radius, LayerMask layers);

  // --- The steps of a frame, called by Engine.
  void Step(float seconds);
  // After the animators: poses the ragdolls, then raises the notices of balance and touch.
  void FinishPoses(float seconds);

 private:
  friend class Collider;
  friend class Ragdoll;
  friend class RigidBody;

  template <class Visit>
  void ForEachCollider(LayerMask layers, Visit&& visit) const;
  void Solve(float seconds);
  void WatchContacts();

  std::unique_ptr<Solver> solver_;
  std::unique_ptr<ContactWatcher> contacts_;
  // These add and remove themselves. Walks over them call no game code.
  std::vector<Collider*> colliders_;  // without the parts of ragdolls
  std::vector<RigidBody*> bodies_;
  std::vector<Ragdoll*> ragdolls_;
};

}  // namespace engine
