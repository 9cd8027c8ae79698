/*
 * Converts numbers to int within its range, and builds, compares and takes apart rotations.
 * Normalized returns exactly zero for a vector that is too short; AngleAxis, LookRotation and
 * FromToRotation test for that and fall back to the identity or to another way of finding the
 * turn. Angles are degrees at the interface and radians only inside.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

// Shorter vectors have no direction worth trusting.
constexpr float kTinyLength = 1e-6f;

Vec3 AnyPerpendicular(const Vec3& unit) {
  // A cross product with a nearly parallel axis almost vanishes, so vectors close to vertical are
  // crossed with kForward instead.
  return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // clamp would let NaN through, as its comparisons with NaN are false.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int ClampToInt(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }
int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

Vec3 Normalized(const Vec3& v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : Vec3();
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  // The arc tangent stays accurate near 0 and 180, where the arc cosine does not.
  const float sine = glm::length(glm::cross(a, b)), cosine = glm::dot(a, b);
  return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

Vec3 MoveToward(const Vec3& from, const Vec3& to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // A negative maxDistance moves away from `to`; the test for zero then avoids a division by zero
  // when the points coincide.
  return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360;
  // A tiny negative remainder such as -1e-6 rounds to exactly 360 when 360 is added, and must
  // become 0. An input of -450 leaves -90 and so gives 270.
  return wrapped < 360 ? wrapped + 0.0f : 0;  // adding 0 turns -0 into 0
}

Quat FromEuler(const Vec3& degrees) {
  const Vec3 half = glm::radians(degrees) * 0.5f;
  const Vec3 c = glm::cos(half), s = glm::sin(half);
  // The product yaw * pitch * roll written out, with w first.
  return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z,
          s.y * c.x * c.z - c.y * s.x * s.z, c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 ToEuler(const Quat& rotation) {
  constexpr float kAlmostVertical = 1e-4f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The horizontal length of the turned forward axis, which is the cosine of the pitch. Near 0 it
  // leaves yaw nothing to be measured from.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 angles(std::atan2(-m[2].y, level), 0, 0);
  if (level > kAlmostVertical) {
    angles.y = std::atan2(m[2].x, m[2].z);
    angles.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, yaw and roll are one turn.
    angles.y = std::atan2(-m[0].z, m[0].x);
  }
  angles = glm::degrees(angles);
  return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  if (a == Vec3() || b == Vec3()) return {};
  const float cosine = glm::dot(a, b);
  // For opposite vectors both 1 + cosine and the cross product vanish, and any perpendicular axis
  // serves for the half turn.
  if (cosine < kTinyLength - 1) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising yields the half angle without trigonometry: at 90 degrees w and the cross
  // product's length are both 1, and each becomes 0.707.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Blend(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping b's sign when the dot product is negative takes the
  // shorter arc.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// For unit quaternions this means less than about 0.16 degrees apart.
bool NearlyEqual(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.999999f; }

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
