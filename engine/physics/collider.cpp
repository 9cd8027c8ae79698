/*
 * Turns a collider's shape into a solid in the world and keeps it until the pose it follows
 * changes. Also enters the collider with Physics while it is enabled, and gives the solver an
 * obstacle where no rigid body stands for it.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_part.h"
#include "engine/physics/solver.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Collider, Component, shape, center, size, radius, length, axis);

Collider::Collider() = default;
Collider::~Collider() = default;

const Solid& Collider::InWorld() const {
  const Node& frame = bone_ ? *bone_ : node();
  // Only the pose is compared: a new size or radius does not by itself cause a new measurement.
  if (solid_stamp_ != frame.PoseStamp()) {
    solid_ = Measure(frame);
    solid_stamp_ = frame.PoseStamp();
  }
  return solid_;
}

Solid Collider::Measure(const Node& frame) const {
  const Mat4& matrix = frame.WorldMatrix();
  const Vec3 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
  Solid solid{frame.ToWorld(center), frame.Rotation()};
  switch (shape) {
    case ColliderShape::Box:
      solid.core = glm::abs(size) * scale / 2.0f;
      break;
    case ColliderShape::Sphere:
      // A sphere cannot be squashed, so the largest scale counts.
      solid.radius = radius * std::max({scale.x, scale.y, scale.z});
      break;
    case ColliderShape::Capsule: {
      const int along = static_cast<int>(axis);
      solid.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
      // The length includes the round ends: length 2 and radius 0.5 leave a core of 0.5 to each
      // side. One shorter than its own width becomes a sphere.
      solid.core[along] = std::max(0.0f, length * scale[along] / 2 - solid.radius);
      break;
    }
  }
  return solid;
}

void Collider::OnEnabled() {
  // A ragdoll answers for its parts, which lets a query pass over a whole figure at once.
  if (!node().Get<RagdollPart>()) Physics::Get().colliders_.push_back(this);
}

void Collider::OnDisabled() {
  std::erase(Physics::Get().colliders_, this);
  obstacle_.reset();
  // Otherwise, once enabled elsewhere, it would be swept all the way from its old place.
  watched_from_.reset();
  touching_.clear();
}

void Collider::PlaceObstacle(Solver& solver) {
  if (has_body_ || solver.CollidesWith(node().layer) == LayerMask{}) return obstacle_.reset();
  SolverBody::Update(obstacle_, solver, InWorld(), 0, node().layer);
}

}  // namespace engine
