/*
 * Tests points against a ground outline and finds near points on it. World z is kept in the y of
 * each Vec2. Contains rejects by the bounding box before it walks the edges, and GetNearestPoint
 * picks the nearest corner first and then compares its two edges.
 */
#include "framework/presentation/area/polygon.h"

#include <algorithm>

namespace vantrobe {

BondingBox::BondingBox(const std::vector<Vec3>& points) {
  if (points.size() < 2) return;
  min_ = max_ = points.front();
  for (Vec3 point : points) {
    point.y = min_.y;
    min_ = glm::min(min_, point);
    max_ = glm::max(max_, point);
  }
}

Vec2 Edge::GetNearestPoint(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 way = to - from;
  const float along = glm::dot(point - from, way), whole = glm::dot(way, way);
  // Coinciding ends give 0 and return here, so the division below never meets a `whole` of 0.
  if (along <= 0) return from;
  // From (0, 0) to (4, 0) with the point (1, 3), `along` is 4 and `whole` 16, which gives (1, 0).
  return along >= whole ? to : from + way * along / whole;
}

Polygon::Polygon(const std::vector<Vec3>& corners) : bounds_(corners) {
  for (const Vec3& corner : corners) points_.emplace_back(corner.x, corner.z);
}

// Inside is where a line to the left crosses an odd number of edges.
bool Polygon::Contains(const Vec3& point) const {
  if (points_.size() < 3 || !bounds_.Contains(point)) return false;
  bool isInside = false;
  // Starting at the last corner includes the edge that closes the outline.
  Vec2 previous = points_.back();
  for (const Vec2& corner : points_) {
    // True only when the ends lie on different sides of point.z, so level edges are skipped and
    // the divisor is not 0. A corner exactly at that height counts as not below it, for both of
    // its edges.
    if (Edge(corner, previous).IsInYRange(point.z) &&
        corner.x + (previous.x - corner.x) * (point.z - corner.y) / (previous.y - corner.y) < point.x) {
      isInside = !isInside;
    }
    previous = corner;
  }
  return isInside;
}

Vec3 Polygon::GetNearestPoint(const Vec3& point) const {
  if (points_.empty()) return point;
  const Vec2 p(point.x, point.z);
  const auto gap = [p](Vec2 other) { return glm::dot(other - p, other - p); };
  const std::size_t count = points_.size();
  const std::size_t i = std::ranges::min_element(points_, {}, gap) - points_.begin();
  // Adding `count` first keeps the unsigned index from going below 0: corner 0 of 4 gives 3.
  const Vec2 before = Edge::GetNearestPoint(points_[(i + count - 1) % count], points_[i], p);
  const Vec2 after = Edge::GetNearestPoint(points_[i], points_[(i + 1) % count], p);
  const Vec2 nearest = gap(before) < gap(after) ? before : after;
  return {nearest.x, point.y, nearest.y};
}

}  // namespace vantrobe
