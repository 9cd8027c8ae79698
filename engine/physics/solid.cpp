/*
 * Answers distance, extent and ray questions about a box with rounded edges. Intersect discards
 * rays that pass too far off or start inside, then turns the ray into the solid's axes and hands
 * it to EnterBox or EnterCapsule. Rotation keeps lengths, so their results are distances in the
 * world as well, provided the ray's direction has unit length. A miss is infinity, which lets
 * candidates be compared with a plain minimum.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kMiss = std::numeric_limits<float>::infinity();

// These work in the solid's own space, for a ray that starts outside.

float EnterBox(const Ray& ray, const Vec3& half) {
  // The ray is in the box while it is between all three pairs of faces, from the last entry to the
  // first exit. Starting at 0 rejects a box behind the ray, whose exit is negative.
  float enter = 0, leave = kMiss;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it misses or the axis sets no limit.
    // Dividing by zero could yield NaN.
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > half[axis]) return kMiss;
      continue;
    }
    const float low = (-half[axis] - ray.origin[axis]) / ray.direction[axis];
    const float high = (half[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? enter : kMiss;
}

// When a point that starts at `from` and moves by `step` in unit time comes within `radius` of the origin.
float EnterRound(const Vec3& from, const Vec3& step, float radius) {
  const float speedSquared = glm::dot(step, step);
  // Happens for a ray along a capsule's axis, where only the caps can be hit.
  if (speedSquared == 0) return kMiss;
  const float closestTime = -glm::dot(from, step) / speedSquared;
  const Vec3 closest = from + step * closestTime;
  const float depthSquared = radius * radius - glm::dot(closest, closest);
  if (depthSquared < 0) return kMiss;
  // Steps back from the closest approach to the surface: from (-5, 0, 0) with step (1, 0, 0) and
  // radius 2, that is 5 - 2 = 3.
  const float time = closestTime - std::sqrt(depthSquared / speedSquared);
  return time >= 0 ? time : kMiss;
}

float EnterCapsule(const Ray& ray, const Vec3& tip, float radius) {
  const float caps = std::min(EnterRound(ray.origin - tip, ray.direction, radius),
                              EnterRound(ray.origin + tip, ray.direction, radius));
  const Vec3 axis = Normalized(tip);
  const auto across = [&](const Vec3& v) { return v - axis * glm::dot(v, axis); };
  const float side = EnterRound(across(ray.origin), across(ray.direction), radius);
  // The side is an endless cylinder, so its hit counts only between the two tips. The first test
  // also keeps an infinite `side` out of ray.At.
  return side < caps && std::abs(glm::dot(ray.At(side), axis)) <= glm::length(tip) ? side : caps;
}

}  // namespace

Vec3 Solid::Extents() const {
  return glm::abs(rotation * kRight) * core.x + glm::abs(rotation * kUp) * core.y +
         glm::abs(rotation * kForward) * core.z + Vec3(radius);
}

Vec3 Solid::ClosestPoint(const Vec3& point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - center);
  const Vec3 onCore = glm::clamp(local, -core, core);
  const float gap = glm::distance(local, onCore);
  // Returns the very same value, which Intersect relies on to detect a start inside. It also
  // catches a gap of 0 before the division.
  if (gap <= radius) return point;
  return center + rotation * (onCore + (local - onCore) * (radius / gap));
}

std::optional<float> Solid::Intersect(const Ray& ray) const {
  const Vec3 toCenter = center - ray.origin;
  // The part of the offset at right angles to the ray, hence the line's distance from the centre.
  // Solids behind the ray pass this test and are rejected later.
  const Vec3 offLine = toCenter - ray.direction * glm::dot(toCenter, ray.direction);
  if (glm::length(offLine) > Reach() || ClosestPoint(ray.origin) == ray.origin) return {};

  const Quat toLocal = glm::conjugate(rotation);
  const Ray local{toLocal * -toCenter, toLocal * ray.direction};
  const float distance = radius > 0 ? EnterCapsule(local, core, radius) : EnterBox(local, core);
  return distance < kMiss ? std::optional(distance) : std::nullopt;
}

}  // namespace engine
