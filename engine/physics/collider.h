#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/signal.h"
#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Solver;
class SolverBody;

enum class ColliderShape { Box, Sphere, Capsule };
ENUM_NAMES(ColliderShape, "box sphere capsule")

enum class CapsuleAxis { X, Y, Z };
ENUM_NAMES(CapsuleAxis, "x y z")

struct Collision {
  Handle<Collider> other;
  Vec3 point;
};

// Gives its node a shape that rays, overlaps and rigid bodies meet, on the node's layer. It follows the
// node's placement and scale. Without a RigidBody beside it nothing can push it.
class Collider final : public Component {
  COMPONENT(Collider)

 public:
  Collider();
  ~Collider() override;

  // In the node's own space; set them in the template.
  ColliderShape shape = ColliderShape::Box;
  Vec3 center;
  Vec3 size{1};         // box
  float radius = 0.5f;  // sphere and capsule
  float length = 2;     // capsule, from tip to tip
  CapsuleAxis axis = CapsuleAxis::Y;

  // It has begun to touch a collider on a layer that its own collides with, whatever moved either of
  // them. Raised late in the frame, outside the solver.
  Signal<const Collision&> onTouch;

  const Solid& InWorld() const;

 private:
  friend class ContactWatcher;
  friend class Physics;
  friend class RagdollPart;
  friend class RigidBody;

  void OnEnabled() override;
  void OnDisabled() override;
  Solid Measure(const Node& frame) const;
  void PlaceObstacle(Solver& solver);

  NodeRef bone_;  // of a ragdoll part: followed in place of the node
  mutable Solid solid_;
  mutable std::optional<std::uint32_t> solid_stamp_;
  bool has_body_ = false;
  std::unique_ptr<SolverBody> obstacle_;  // what the solver knows of it, unless it has a body

  std::optional<Vec3> watched_from_;
  std::vector<Handle<Collider>> touching_;
};

}  // namespace engine
