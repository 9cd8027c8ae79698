#pragma once

#include "engine/math/math.h"
#include "engine/render/bounds.h"

namespace engine {

// Where a picture is taken from.
struct View {
  // The virtual screen: in `canvasToWorld`'s own space its middle is the origin and a unit is a pixel.
  // Things are drawn in the order given, and meshes get the studio light.
  static View Screen(const Mat4& canvasToWorld);
  static View From(const Mat4& eyeToWorld, const Mat4& projection);

  // False only for bounds that are certainly out of sight; empty ones count as seen.
  bool Sees(const Bounds& bounds) const;
  float DepthOf(const Vec3& point) const { return glm::dot(point - eye, forward); }
  bool IsPerspective() const { return projection[3][3] == 0; }

  Mat4 worldToView, projection, worldToClip;
  Vec3 eye, right, up, forward;  // in the world; the directions have unit length
  bool isScreen = false;
};

}  // namespace engine
