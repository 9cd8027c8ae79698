#pragma once

// Space is left-handed with Y up and Z forward. Angles are degrees; Euler angles apply Z, X, Y, so a
// positive pitch (x) looks down and a positive yaw (y) turns right.

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Default construction gives zero vectors, the identity rotation and the identity matrix.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// The screen that the game sees, whatever the window's size. The origin is bottom left.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

// Channels from 0 to 1; alpha 1 is opaque.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// NaN counts as 0, so that a fraction with a zero divisor stays harmless.
inline float Clamp01(float t) { return t > 0 ? (t < 1 ? t : 1) : 0; }

// Not clamped: `t` beyond 0..1 overshoots.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Truncates toward zero and saturates; NaN gives 0. A plain cast is undefined for such values.
int ToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
// Halves go to the even neighbour.
int RoundToInt(float value);
// Sums and products of whole numbers stop at the ends of int rather than wrapping round.
int ClampToInt(int64_t value);
inline int SaturatingAdd(int a, int b) { return ClampToInt(int64_t{a} + b); }
inline int SaturatingMul(int a, int b) { return ClampToInt(int64_t{a} * b); }

// The zero vector stays zero.
Vec3 Normalized(const Vec3& v);
// From 0 to 180; 0 when either vector is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
Vec3 MoveToward(const Vec3& from, const Vec3& to, float maxDistance);
// Into [0, 360).
float WrapDegrees(float degrees);

Quat FromEuler(const Vec3& degrees);
// Each angle in [0, 360); FromEuler rebuilds the rotation.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns +Z onto `forward`. A zero vector gives the identity; one parallel to `up` is fine.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Normalised-linear blend along the shorter arc; `t` is clamped.
Quat Blend(const Quat& a, const Quat& b, float t);
float AngleBetween(const Quat& a, const Quat& b);
bool NearlyEqual(const Quat& a, const Quat& b);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
