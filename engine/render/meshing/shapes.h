#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::meshing {

// A surface of convex faces that share their points. For a face a, b, c... the outward normal is
// cross(b - a, c - a).
struct Shape {
  // Whether it has no holes: each edge has a face on both sides.
  bool IsClosed() const;

  std::vector<Vec3> points;
  std::vector<std::vector<int>> faces;
};

// A box about the origin whose edges are cut back by `bevel`: 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel);

// A grid on y = 0 that faces up.
Shape Grid(Vec2 size, int columns, int rows);

// Turns a profile of (radius, y) points about the y axis. The solid lies left of the profile's
// direction, so a vase is listed from its foot up. A radius of 0 closes the surface there.
Shape Lathe(std::span<const Vec2> profile, int sides, float arcDegrees);

// A ball of radius 1, or its upper half with a floor. `boxiness` 0..1 swells it toward a cube.
Shape Ball(int sides, int rings, bool half, float boxiness);

// A tube through `path` (two or more distinct points) with one radius for each point.
Shape Tube(std::span<const Vec3> path, std::span<const float> radii, int sides, bool roundEnds);

// An outline in the xy plane, convex or not, given `depth` along z. Depth 0 gives one sheet facing +z.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel);

}  // namespace engine::meshing
