/*
 * Gathers points and boxes into one axis-aligned box, and finds the box that holds it after a
 * matrix.
 */
#pragma once

#include <limits>

#include "engine/math/math.h"

namespace engine {

// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
  // With min above max, the first point added replaces both, and adding an empty box changes
  // nothing.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Add(const Vec3& point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Bounds Transformed(const Mat4& matrix) const {
    // The limits of an empty box would overflow in Size.
    if (IsEmpty()) return {};
    const Vec3 centre(matrix * Vec4(Centre(), 1)), half = Size() * 0.5f;
    Vec3 reach(0);
    // Absolute values make each axis push outward whichever way it points: a first column of (0,
    // -3, 0) with half.x = 2 adds 6 to reach.y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
  }
};

}  // namespace engine
