#pragma once

#include <vector>

#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

// The box around some points, seen from above. With fewer than two points it is the origin.
class BondingBox {
 public:
  explicit BondingBox(const std::vector<Vec3>& points);
  bool Contains(const Vec3& p) const {
    return p.x >= min_.x && p.x <= max_.x && p.z >= min_.z && p.z <= max_.z;
  }

 private:
  Vec3 min_, max_;
};

class Edge {
 public:
  Edge(Vec2 from, Vec2 to) : from_(from), to_(to) {}
  static Vec2 GetNearestPoint(Vec2 from, Vec2 to, Vec2 point);

  bool IsInXRange(float x) const { return (x < from_.x) != (x < to_.x); }
  bool IsInYRange(float y) const { return (y < from_.y) != (y < to_.y); }
  int GetSide(Vec2) const { return 0; }

 private:
  Vec2 from_, to_;
};

// An outline on the ground plane; heights are ignored. With fewer than three corners it holds nothing.
class Polygon {
 public:
  explicit Polygon(const std::vector<Vec3>& corners);

  bool Contains(const Vec3& point) const;
  // The nearest point of the two edges at the nearest corner, at the given point's height.
  Vec3 GetNearestPoint(const Vec3& point) const;

 private:
  std::vector<Vec2> points_;  // x and z
  BondingBox bounds_;
};

}  // namespace vantrobe
