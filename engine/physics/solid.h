#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

// A collider's shape as it stands in the world: all points within `radius` of a box. A box has no
// radius, a sphere has no core, and a capsule's core is a line along one axis.
struct Solid {
  Vec3 center;
  Quat rotation;
  Vec3 core;  // half extents
  float radius = 0;

  // The radius of a sphere about `center` that holds it.
  float Reach() const { return glm::length(core) + radius; }
  // The radius of a sphere about `center` that it holds.
  float InnerRadius() const { return glm::min(core.x, glm::min(core.y, core.z)) + radius; }
  // Half the extents of an axis-aligned box about `center` that holds it.
  Vec3 Extents() const;
  // `point` itself when that is inside.
  Vec3 ClosestPoint(const Vec3& point) const;
  float DistanceTo(const Vec3& point) const { return glm::distance(point, ClosestPoint(point)); }
  // How far along `ray` it enters. None for a miss, and for a ray that starts inside.
  std::optional<float> Intersect(const Ray& ray) const;

  bool operator==(const Solid&) const = default;
};

}  // namespace engine
